/*
 * Binds the conjugators and analysers to one set of tables and remembers their answers. A
 * conjugation request is packed into a byte string key; a known key returns the stored table, and
 * a new one is conjugated and stored. BuscarConjugacion goes the other way, from a written form to
 * the listed verbs it may come from. The maps and the analysers made on demand are changed without
 * any lock, so one engine must not serve two threads at once.
 */
#include "formbank32/MotorDeConjugacion.h"

#include <cstdint>
#include <cstring>

#include "formbank32/Codigos.h"
#include "formbank32/Ortografia.h"

namespace parlino::formbank {

namespace {

// The verbs verbos.dic lists, as a dictionary of verb entries.
class DiccionarioDeIndice final : public DiccionarioDeVerbos {
 public:
  explicit DiccionarioDeIndice(const TablasDeConjugacion& t) : t_(t) {}
  // Answers only for Spanish and gives at most one record. A position of zero or less counts as
  // not listed, and the length is tested before the memcpy because the word is copied into a field
  // within the record.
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

// Conjugations of each language remembered at most; past it they are made again.
constexpr std::size_t kConjugacionesRecordadas = 1024;

}  // namespace

// Members are made in the order the class declares them, so `tablas_` must stay ahead of the parts
// built from it and `espanol_` ahead of `frases_`, which keeps a reference to it. That reference
// is also why the engine cannot be copied.
MotorDeConjugacion::MotorDeConjugacion(TablasDeConjugacion tablas)
    : tablas_(std::move(tablas)),
      espanol_(tablas_),
      frases_(espanol_),
      ingles_(tablas_),
      analisisIngles_(ingles_) {}

const TablaInglesa& MotorDeConjugacion::ConjugarIngles(std::string_view texto, int codigo, bool doblar,
                                                       int tiempo,
                                                       const ConjugadorIngles::Opciones& opciones) {
  // The codes and the tense in full, then the options, then the text.
  const std::uint8_t senales = static_cast<std::uint8_t>((doblar ? 1 : 0) | (opciones.interrogativo ? 2 : 0) |
                                                         (opciones.negativo ? 4 : 0));
  // The head has a fixed length and the text comes last, so two different requests cannot give the
  // same key. The zero bytes in it do no harm, as std::string compares by length.
  std::string clave(sizeof codigo + sizeof tiempo + 1, '\0');
  std::memcpy(clave.data(), &codigo, sizeof codigo);
  std::memcpy(clave.data() + sizeof codigo, &tiempo, sizeof tiempo);
  clave[sizeof codigo + sizeof tiempo] = static_cast<char>(senales);
  clave += texto;
  if (const auto hallada = inglesas_.find(clave); hallada != inglesas_.end()) return hallada->second;
  // A full map is emptied whole, which ends the references returned before. `texto` must therefore
  // not point into an earlier answer: it is read again by Conjugar after this.
  if (inglesas_.size() >= kConjugacionesRecordadas) inglesas_.clear();
  TablaInglesa tabla = ingles_.Conjugar(texto, codigo, doblar, tiempo, opciones);
  return inglesas_.emplace(std::move(clave), std::move(tabla)).first->second;
}

const TablaDeFormas& MotorDeConjugacion::ConjugarFrase(std::string_view texto, int clase, int tiempo,
                                                       const OpcionesDeConjugacion& opciones,
                                                       const void* femenizar, const void* pluralizar,
                                                       const Concordancia& concordancia) {
  // The numbers in full, the switches, the routines, then the text.
  const std::int32_t numeros[] = {clase, tiempo, opciones.subcategoria, opciones.atributo2};
  // One bit for each switch: formal and feminine together give 1 + 32 = 33. An option added to
  // OpcionesDeConjugacion must enter the key as well, or a table made with another value of it
  // would be returned.
  const std::uint8_t senales = static_cast<std::uint8_t>(
      (opciones.formal ? 1 : 0) | (opciones.interrogativo ? 2 : 0) | (opciones.negativo ? 4 : 0) |
      (opciones.paraMostrar ? 8 : 0) | (opciones.conOnes ? 16 : 0) | (opciones.femenino ? 32 : 0) |
      (opciones.hiato ? 64 : 0));
  // Two std::function objects cannot be compared, so these addresses stand for `concordancia` in
  // the key; the caller must pass different addresses for routines that answer differently.
  const void* rutinas[] = {femenizar, pluralizar};
  std::string clave(sizeof numeros + 1 + sizeof rutinas, '\0');
  std::memcpy(clave.data(), numeros, sizeof numeros);
  clave[sizeof numeros] = static_cast<char>(senales);
  std::memcpy(clave.data() + sizeof numeros + 1, rutinas, sizeof rutinas);
  clave += texto;
  if (const auto hallada = espanolas_.find(clave); hallada != espanolas_.end()) return hallada->second;
  if (espanolas_.size() >= kConjugacionesRecordadas) espanolas_.clear();
  TablaDeFormas tabla = frases_.Conjugar(texto, clase, tiempo, opciones, concordancia);
  return espanolas_.emplace(std::move(clave), std::move(tabla)).first->second;
}

void MotorDeConjugacion::OlvidarRecuerdos() {
  // Swapping with an empty map gives back the bucket array too, which clear() may keep. Tables
  // returned earlier by reference end here.
  decltype(inglesas_)().swap(inglesas_);
  decltype(espanolas_)().swap(espanolas_);
  frases_.OlvidarParadigmas();
  if (analisisEspanol_) analisisEspanol_->Olvidar();
  if (analisisDeIndice_) analisisDeIndice_->Olvidar();
}

std::vector<DatosConjugacion> MotorDeConjugacion::BuscarConjugacion(std::string_view palabra) {
  std::vector<DatosConjugacion> r;
  // Leaves before the analyser is built when there are no positions to find.
  if (tablas_.PosicionesDeVerbos().empty()) return r;
  DiccionarioDeIndice indice(tablas_);
  OpcionesDeAnalisis o;
  o.encliticos = false;
  std::vector<TRegistroPalabra> registros;
  if (!analisisDeIndice_) analisisDeIndice_ = std::make_unique<AnalizadorEspanol>(espanol_);
  analisisDeIndice_->Analizar(Minusculas(palabra), o, indice, registros, kRegistrosPorBloque);
  for (const TRegistroPalabra& e : registros) {
    DatosConjugacion d;
    d.tiempo = e.Flexion[kFlexionTiempo];
    d.persona = e.Flexion[kFlexionPersona];
    d.plural = e.Flexion[kFlexionPlural];
    d.femenino = e.Flexion[kFlexionFemenino];
    d.posicion = e.Posicion;
    // Analyses that CompactarDatosConjugacion turns down are left out of the result.
    if (CompactarDatosConjugacion(d)) r.push_back(d);
  }
  return r;
}

}  // namespace parlino::formbank
