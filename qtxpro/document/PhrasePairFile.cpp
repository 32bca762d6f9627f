#include "qtxpro/document/PhrasePairFile.h"

#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

#include "common/FlujoDeDatos.h"
#include "common/ReplaceFile.h"

namespace parlino {
namespace {

// The largest file the writer can produce: two full tables and two full
// period indexes. Anything longer is not read at all.
constexpr std::size_t kMayorArchivo =
    kBytesDeOpcionesDeDocumento + 2 * (2 + 4 + 8 * static_cast<std::size_t>(kMaximoDeFrases)) +
    2 * (4 + 4 * static_cast<std::size_t>(kCapacidadDeTablaDeFrases));

class Escritor {
 public:
  void U8(uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void I32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int s = 0; s < 32; s += 8) U8(static_cast<uint8_t>(u >> s));
  }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
};

// Reads fields off the file's bytes; every read says whether the bytes were
// there, so a cut file is noticed instead of read past.
class Lector {
 public:
  explicit Lector(std::string_view bytes) : b_(bytes) {}
  std::size_t Quedan() const { return b_.size() - p_; }
  bool U8(uint8_t& v) {
    if (Quedan() < 1) return false;
    v = static_cast<uint8_t>(b_[p_++]);
    return true;
  }
  bool U16(uint16_t& v) {
    uint8_t a = 0, b = 0;
    if (Quedan() < 2) return false;
    U8(a);
    U8(b);
    v = static_cast<uint16_t>(a | b << 8);
    return true;
  }
  bool I32(int32_t& v) {
    if (Quedan() < 4) return false;
    uint32_t u = 0;
    for (int s = 0; s < 32; s += 8) {
      uint8_t x = 0;
      U8(x);
      u |= static_cast<uint32_t>(x) << s;
    }
    v = static_cast<int32_t>(u);
    return true;
  }

 private:
  std::string_view b_;
  std::size_t p_ = 0;
};

void EscribirOpcionesDeDocumento(const TOpcionesDeDocumento& o, Escritor& e) {
  e.U8(o.Reservado);
  e.U8(o.EnglishText);
  e.U8(static_cast<uint8_t>(o.AuthorGender));
  e.U8(static_cast<uint8_t>(o.AuthorNumber));
  e.U8(static_cast<uint8_t>(o.Style));
  e.U8(static_cast<uint8_t>(o.Mode));
  e.U8(static_cast<uint8_t>(o.Topic));
}

// A byte beyond its type's last value takes the type's default, so no window
// ever indexes a list with it.
template <typename T>
T Acotado(uint8_t v, T ultimo, T defecto) {
  return v <= static_cast<uint8_t>(ultimo) ? static_cast<T>(v) : defecto;
}

bool LeerOpcionesDeDocumento(Lector& l, TOpcionesDeDocumento& o) {
  if (l.Quedan() < kBytesDeOpcionesDeDocumento) return false;
  uint8_t v[kBytesDeOpcionesDeDocumento] = {};
  for (auto& x : v) l.U8(x);
  const TOpcionesDeDocumento d;
  o.Reservado = v[0];
  o.EnglishText = v[1] <= 1 ? v[1] : d.EnglishText;
  o.AuthorGender = Acotado(v[2], TGenero::Feminine, d.AuthorGender);
  o.AuthorNumber = Acotado(v[3], TNumero::Plural, d.AuthorNumber);
  o.Style = Acotado(v[4], TEstilo::esInstructions, d.Style);
  o.Mode = Acotado(v[5], TDireccion::Informal, d.Mode);
  o.Topic = Acotado(v[6], TTopico::toMedicine, d.Topic);
  return true;
}

void EscribirTablaDeFrases(const TTablaDeFrases& t, Escritor& e) {
  e.U16(t.Cantidad);
  e.I32(t.LongitudTotal);
  for (int32_t i = 0; i < t.Cantidad; ++i) e.I32(t.Inicios[i]);
  for (int32_t i = 0; i < t.Cantidad; ++i) e.I32(t.Finales[i]);
}

// A table read back must be one the splitter or the translation runs could
// have built: phrases (an empty one ends just before it starts) in text
// order, none overlapping, all inside the text the table covers.
bool TablaCoherente(const TTablaDeFrases& t) {
  if (t.LongitudTotal < 0) return false;
  int32_t anterior = 0;
  for (int32_t i = 0; i < t.Cantidad; ++i) {
    const int32_t a = t.Inicios[i];
    const int32_t b = t.Finales[i];
    if (a <= anterior || b < a - 1 || b > t.LongitudTotal) return false;
    anterior = b;
  }
  return true;
}

PTablaDeFrases LeerTablaDeFrases(Lector& l) {
  auto t = CrearTablaDeFrases();
  uint16_t cantidad = 0;
  if (!l.U16(cantidad) || !l.I32(t->LongitudTotal)) return nullptr;
  if (l.Quedan() < 8 * static_cast<std::size_t>(cantidad)) return nullptr;
  for (int32_t i = 0; i < cantidad; ++i) l.I32(t->Inicios[i]);
  for (int32_t i = 0; i < cantidad; ++i) l.I32(t->Finales[i]);
  t->Cantidad = cantidad;
  return TablaCoherente(*t) ? std::move(t) : nullptr;
}

void EscribirIndiceDePuntos(const TIndiceDePuntos& indice, Escritor& e) {
  e.I32(indice.Cantidad);
  for (int32_t i = 0; i < indice.Cantidad; ++i) e.I32(indice.Posiciones[static_cast<std::size_t>(i)]);
}

bool LeerIndiceDePuntos(Lector& l, TIndiceDePuntos& indice) {
  int32_t cantidad = 0;
  if (!l.I32(cantidad) || cantidad < 0 || cantidad > kCapacidadDeTablaDeFrases) return false;
  if (l.Quedan() < 4 * static_cast<std::size_t>(cantidad)) return false;
  indice.Posiciones.assign(static_cast<std::size_t>(cantidad), 0);
  for (auto& p : indice.Posiciones) l.I32(p);
  indice.Cantidad = cantidad;
  return true;
}

// The stored table when the text's periods stand where they stood on saving
// and every phrase lies inside the text: periods in place say nothing of
// offsets that a damaged or foreign file put anywhere, and a phrase past the
// text's end would be read and sized from them.
PTablaDeFrases Comprobada(PTablaDeFrases tabla, const TIndiceDePuntos& guardado,
                          std::string_view texto) {
  if (static_cast<std::size_t>(tabla->LongitudTotal) > texto.size()) return nullptr;
  TIndiceDePuntos actual;
  ConstruirIndiceDePuntos(texto, actual);
  return IndicesDePuntosIguales(guardado, actual) ? std::move(tabla) : nullptr;
}

}  // namespace

void ConstruirIndiceDePuntos(std::string_view texto, TIndiceDePuntos& indice) {
  indice.Posiciones.clear();
  for (std::size_t k = 0; k < texto.size() && indice.Posiciones.size() < kMaximoDePuntos; ++k) {
    if (texto[k] == '.') indice.Posiciones.push_back(static_cast<int32_t>(k) + 1);
  }
  indice.Cantidad = static_cast<int32_t>(indice.Posiciones.size());
}

bool IndicesDePuntosIguales(const TIndiceDePuntos& guardado, const TIndiceDePuntos& actual) {
  return guardado.Cantidad == actual.Cantidad && guardado.Posiciones == actual.Posiciones;
}

void LiberarIndiceDePuntos(TIndiceDePuntos& indice) {
  indice.Posiciones = {};
  indice.Cantidad = 0;
}

std::string BytesDeArchivoDeFrases(const TOpcionesDeDocumento& opciones, const TTablaDeFrases* origen,
                                   const TTablaDeFrases* traduccion, std::string_view textoOrigen,
                                   std::string_view textoTraduccion) {
  Escritor e;
  EscribirOpcionesDeDocumento(opciones, e);
  if (origen != nullptr && traduccion != nullptr) {
    EscribirTablaDeFrases(*origen, e);
    EscribirTablaDeFrases(*traduccion, e);
    for (const std::string_view texto : {textoOrigen, textoTraduccion}) {
      TIndiceDePuntos indice;
      ConstruirIndiceDePuntos(texto, indice);
      EscribirIndiceDePuntos(indice, e);
    }
  }
  return std::move(e.Bytes());
}

void LeerBytesDeArchivoDeFrases(std::string_view bytes, TOpcionesDeDocumento& opciones,
                                PTablaDeFrases& origen, PTablaDeFrases& traduccion,
                                std::string_view textoOrigen, std::string_view textoTraduccion) {
  origen.reset();
  traduccion.reset();
  Lector l(bytes);
  if (!LeerOpcionesDeDocumento(l, opciones)) {
    opciones = TOpcionesDeDocumento{};
    return;
  }
  if (l.Quedan() == 0 || bytes.size() > kMayorArchivo) return;
  PTablaDeFrases a = LeerTablaDeFrases(l);
  PTablaDeFrases b = a ? LeerTablaDeFrases(l) : nullptr;
  TIndiceDePuntos puntosA, puntosB;
  // One damaged part makes the rest unreadable: no table is kept then.
  if (!b || !LeerIndiceDePuntos(l, puntosA) || !LeerIndiceDePuntos(l, puntosB) || l.Quedan() != 0) {
    return;
  }
  origen = Comprobada(std::move(a), puntosA, textoOrigen);
  traduccion = Comprobada(std::move(b), puntosB, textoTraduccion);
}

bool GuardarArchivoDeFrases(const TOpcionesDeDocumento& opciones, const TTablaDeFrases* origen,
                            const TTablaDeFrases* traduccion, std::string_view textoOrigen,
                            std::string_view textoTraduccion, const std::string& nombre,
                            std::string* causa) {
  const int error = ReplaceFileContent(
      nombre, BytesDeArchivoDeFrases(opciones, origen, traduccion, textoOrigen, textoTraduccion));
  if (error != 0 && causa != nullptr) *causa = std::strerror(error);
  return error == 0;
}

void CargarArchivoDeFrases(TOpcionesDeDocumento& opciones, PTablaDeFrases& origen,
                           PTablaDeFrases& traduccion, std::string_view textoOrigen,
                           std::string_view textoTraduccion, const std::string& nombre) {
  // Only a regular file the writer could have made is read, without waiting
  // on a pipe; anything else counts as no file, and the texts are split again.
  std::vector<std::uint8_t> bytes;
  if (!LeerArchivoCompleto(nombre, static_cast<std::int64_t>(kMayorArchivo), bytes)) bytes.clear();
  LeerBytesDeArchivoDeFrases(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), opciones, origen,
      traduccion, textoOrigen, textoTraduccion);
}

}  // namespace parlino
