#include "qtxpro/engine/spanish_english/parser/MemoTables.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

#include "common/ReservaPorHilo.h"
#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// The memo's records freed on this thread, kept for the next record of their
// type: a parse stores thousands of entries and signatures and the end of
// each sentence frees them all at once. A kept record is a raw block of its
// size, in which a new record is built; a table is kept whole, emptied, with
// its array.
template <typename T, int kMaximo>
struct ReservaDeMemo {
  using Reserva = ReservaPorHilo<T, kMaximo, Guarda::Bloque>;

  // A record built from the arguments in a kept block or a new one.
  template <typename... A>
  static T* Nuevo(A&&... argumentos) {
    void* bloque = Reserva::Tomar();
    if (bloque == nullptr) bloque = ::operator new(sizeof(T));
    try {
      return new (bloque) T{std::forward<A>(argumentos)...};
    } catch (...) {
      Reserva::Devolver(bloque);
      throw;
    }
  }

  static void Borrar(T* registro) {
    registro->~T();
    Reserva::Devolver(registro);
  }
};

using ReservaDeFirmas = ReservaDeMemo<TFirmaMemo, 2048>;
using ReservaDeEntradas = ReservaDeMemo<TEntradaMemo, 4096>;
using ReservaDePosiciones = ReservaDeMemo<TPosicionMemo, 1024>;
using ReservaDeTablas = ReservaPorHilo<TColeccion, 32, Guarda::Objeto>;

// A table keeps the item of each position below this at that index (nil
// where the position has none), so that a lookup finds it at once; the item
// of any other position comes after them, in insertion order.
constexpr int32_t kPosicionesDirectas = 128;

// How much of each argument group a kind keeps.
struct TFormaDeFirma {
  uint8_t Bytes;
  uint8_t Enteros;
  bool Texto;
  uint8_t Personales;
  bool Par;
  bool Copia;
};

constexpr TFormaDeFirma kFormas[11] = {
    {0, 0, false, 0, false, false},   // 0: plain candidate list, no signature
    {13, 0, false, 2, false, false},  // noun phrase
    {13, 0, false, 3, false, false},  // pronoun phrase (flags h, l, m and o are in the key)
    {10, 0, false, 4, false, false},  // prepositional phrase
    {13, 1, true, 5, true, true},     // complement group
    {18, 1, true, 5, true, false},    // clause candidates
    {9, 1, true, 4, true, true},      // clause complements
    {10, 0, false, 4, false, false},  // relative construction
    {18, 0, false, 3, false, false},  // noun group
    {9, 1, true, 4, false, false},    // relative clause
    {16, 1, true, 3, false, false},   // infinitive clause
};

// Every kind's share fits the signature's room for it.
static_assert([] {
  for (const TFormaDeFirma& f : kFormas) {
    if (f.Bytes > 18 || f.Enteros > 1 || f.Personales > 5) return false;
  }
  return true;
}());

constexpr uint32_t Bit(int i) { return 1u << i; }

// Per kind, the bytes its compare routine in MemoLookups judges itself.
constexpr uint32_t kBytesPropios[11] = {
    0,
    Bit(memo1::kCoordinar) | Bit(memo1::kConsumioCoordinador) | Bit(memo1::kIndicador17) |
        Bit(memo1::kTipoDeClausula) | Bit(memo1::kNivel),
    Bit(memo2::kCoordinar) | Bit(memo2::kConsumioCoordinador) | Bit(memo2::kTipoDeClausula) |
        Bit(memo2::kDerivado) | Bit(memo2::kIndicadorC) | Bit(memo2::kNivel) | Bit(memo2::kDirecto),
    Bit(memo3::kCoordinacion1) | Bit(memo3::kCoordinacion2) | Bit(memo3::kTipoDeClausula),
    Bit(memo4::kTipoDeClausula),
    0,
    Bit(memo6::kTipoDeClausula) | Bit(memo6::kObjetosTomados),
    0,
    Bit(memo8::kTipoDeClausula) | Bit(memo8::kTipoSinLeer),
    0,
    Bit(memo10::kTipoDeClausula) | Bit(memo10::kSegundoTipo),
};

// The argument bytes from `i` on, eight to a word with byte i lowest, those
// past `n` as 0.
[[gnu::always_inline]] inline uint64_t CargarPalabra(const uint8_t* datos) {
  uint64_t w = 0;
  std::memcpy(&w, datos, sizeof w);
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  return w;
}
[[gnu::always_inline]] inline uint64_t PalabraDeBytes(const uint8_t* datos, std::size_t n, std::size_t i) {
  if (i + 8 <= n) return CargarPalabra(datos + i);
  if (i >= n) return 0;
  // The last eight bytes, moved down to start at byte i.
  if (n >= 8) return CargarPalabra(datos + n - 8) >> (8 * (i + 8 - n));
  // Fewer than eight bytes in all (so i is 0): from four on, the first four
  // and the last four, which overlap where they hold the same bytes.
  if (n >= 4) {
    uint32_t primeros = 0;
    uint32_t ultimos = 0;
    std::memcpy(&primeros, datos, sizeof primeros);
    std::memcpy(&ultimos, datos + n - 4, sizeof ultimos);
    if constexpr (std::endian::native == std::endian::big) {
      primeros = __builtin_bswap32(primeros);
      ultimos = __builtin_bswap32(ultimos);
    }
    return primeros | static_cast<uint64_t>(ultimos) << (8 * (n - 4));
  }
  uint64_t w = 0;
  for (std::size_t k = i; k < n; ++k) w |= static_cast<uint64_t>(datos[k]) << (8 * (k - i));
  return w;
}

// Words of argument bytes a kind keeps (no kind keeps more than 18).
constexpr std::size_t kPalabrasDeBytes = 3;
using TMascaraDeBytes = std::array<uint64_t, kPalabrasDeBytes>;

// The bytes below `total` that are not the kind's own, as words of 0xFF
// bytes laid out as PalabraDeBytes lays out the bytes.
constexpr TMascaraDeBytes MascaraDeBytes(std::size_t total, uint32_t propios) {
  TMascaraDeBytes m{};
  for (std::size_t i = 0; i < total && i < 8 * kPalabrasDeBytes; ++i) {
    if ((propios & (1u << i)) == 0) m[i / 8] |= uint64_t{0xFF} << (8 * (i % 8));
  }
  return m;
}

// Per kind, the bytes it compares exactly.
constexpr std::array<TMascaraDeBytes, 11> kMascaras = [] {
  std::array<TMascaraDeBytes, 11> m{};
  for (std::size_t t = 0; t < m.size(); ++t) m[t] = MascaraDeBytes(kFormas[t].Bytes, kBytesPropios[t]);
  return m;
}();

// Each word of a key turned by its own amount and laid over the others: a
// change of any one word always changes the print.
constexpr int RotacionDeClave(std::size_t i) { return static_cast<int>(7 * i % 64); }

// What ResumirPersonaGeneroYTipo keeps of a node, in one value: 0 for no
// node.
uint32_t ValorPersonal(uint8_t presente, uint8_t persona, uint8_t genero, uint8_t tipo) {
  return static_cast<uint32_t>(presente) | static_cast<uint32_t>(persona) << 8 |
         static_cast<uint32_t>(genero) << 16 | static_cast<uint32_t>(tipo) << 24;
}
uint32_t ValorPersonal(const ResumenPersonal& r) {
  return ValorPersonal(r.Presente, r.Persona, r.Genero, r.TipoSemantico);
}
uint32_t ValorPersonal(const TNodoEsp* n) {
  return n == nullptr ? 0 : ValorPersonal(1, n->Persona, n->Genero, n->TipoSemantico);
}
// A node summary matches only a node of the same presence and, present, the
// same first word; the rest is compared leniently.
uint64_t ValorDeNodo(bool presente, int32_t primeraPalabra) {
  return presente ? (static_cast<uint64_t>(static_cast<uint32_t>(primeraPalabra)) << 1 | 1u) : 0u;
}
uint64_t ValorDeNodo(const TNodoEsp* n) { return ValorDeNodo(n != nullptr, n != nullptr ? n->PrimeraPalabra : 0); }

// Where each group of a kind's key begins, and how many words it uses: the
// position and integer first, then the bytes, the agreement values, the
// node, the pair.
struct TFormaDeClave {
  uint8_t Bytes;
  uint8_t Personales;
  uint8_t Nodo;
  uint8_t Par;
  uint8_t Total;
};

constexpr TFormaDeClave FormaDeClave(const TFormaDeFirma& f) {
  const auto bytes = uint8_t{1};
  const auto personales = static_cast<uint8_t>(bytes + (f.Bytes + 7) / 8);
  const auto nodo = static_cast<uint8_t>(personales + (f.Personales + 1) / 2);
  const auto par = static_cast<uint8_t>(nodo + 1);
  return {bytes, personales, nodo, par, static_cast<uint8_t>(par + (f.Par ? 2 : 0))};
}

static_assert([] {
  for (const TFormaDeFirma& f : kFormas) {
    if (FormaDeClave(f).Total > kPalabrasDeClaveMemo) return false;
  }
  return true;
}());

// The key of a call or a signature, from what the kind compares exactly:
// the same words from either side; the answer is the key's print, mixed in
// as each word is written. `personal(i)` gives the agreement value of the
// i-th personal node kept. The kind is a constant, so that its share of each
// group is too. Words past the kind's are left as they are.
template <uint8_t kTipo, typename Personal>
uint64_t LlenarClave(TPalabrasDeClaveMemo& w, int32_t posicion, const uint8_t* bytes, std::size_t n,
                     int32_t entero, Personal personal, uint64_t nodo, bool hayPar, uint64_t nodoDelPar,
                     uint32_t personalDelPar, uint8_t valorDelPar) {
  constexpr TFormaDeFirma forma = kFormas[kTipo];
  constexpr TFormaDeClave c = FormaDeClave(forma);
  constexpr TMascaraDeBytes mascara = kMascaras[kTipo];
  uint64_t h = kTipo;
  const auto poner = [&w, &h](std::size_t i, uint64_t valor) {
    w[i] = valor;
    h ^= std::rotl(valor, RotacionDeClave(i));
  };
  const uint32_t valorEntero = forma.Enteros > 0 ? static_cast<uint32_t>(entero) : 0u;
  poner(0, static_cast<uint64_t>(static_cast<uint32_t>(posicion)) | static_cast<uint64_t>(valorEntero) << 32);
  for (std::size_t k = 0; 8 * k < forma.Bytes; ++k) poner(c.Bytes + k, PalabraDeBytes(bytes, n, 8 * k) & mascara[k]);
  // Two agreement values to a word.
  for (std::size_t i = 0; i < forma.Personales; i += 2) {
    const uint64_t segundo = i + 1 < forma.Personales ? personal(i + 1) : 0;
    poner(c.Personales + i / 2, static_cast<uint64_t>(personal(i)) | segundo << 32);
  }
  poner(c.Nodo, nodo);
  if constexpr (forma.Par) {
    poner(c.Par, hayPar ? nodoDelPar : 0);
    poner(c.Par + 1, hayPar ? (1u | static_cast<uint64_t>(valorDelPar) << 8 |
                               static_cast<uint64_t>(personalDelPar) << 32)
                            : 0);
  }
  h *= 0x9E3779B97F4A7C15ull;
  return h ^ (h >> 29);
}

// `hacer` for the kind (1-10) as a constant; a value-initialized result for
// any other.
template <typename F>
auto SegunTipo(uint8_t tipo, F&& hacer) -> decltype(hacer(std::integral_constant<uint8_t, 1>{})) {
  switch (tipo) {
    case 1: return hacer(std::integral_constant<uint8_t, 1>{});
    case 2: return hacer(std::integral_constant<uint8_t, 2>{});
    case 3: return hacer(std::integral_constant<uint8_t, 3>{});
    case 4: return hacer(std::integral_constant<uint8_t, 4>{});
    case 5: return hacer(std::integral_constant<uint8_t, 5>{});
    case 6: return hacer(std::integral_constant<uint8_t, 6>{});
    case 7: return hacer(std::integral_constant<uint8_t, 7>{});
    case 8: return hacer(std::integral_constant<uint8_t, 8>{});
    case 9: return hacer(std::integral_constant<uint8_t, 9>{});
    case 10: return hacer(std::integral_constant<uint8_t, 10>{});
    default: return {};
  }
}

// A signature's key from what it keeps, and its print; the key of the call
// it was made from is the same.
template <uint8_t kTipo>
uint64_t LlenarClaveDeFirma(TFirmaMemo& f) {
  const TResumenDeContexto* c = f.Contexto;
  return LlenarClave<kTipo>(
      f.Clave, f.Posicion, f.Bytes.data(), f.Bytes.size(), f.Enteros.empty() ? 0 : f.Enteros[0],
      [&f](std::size_t i) { return i < f.Personales.size() ? ValorPersonal(f.Personales[i]) : 0u; },
      ValorDeNodo(f.Nodo.Presente != 0, f.Nodo.PrimeraPalabra), c != nullptr,
      c != nullptr ? ValorDeNodo(c->Resumen1.Presente != 0, c->Resumen1.PrimeraPalabra) : 0,
      c != nullptr ? ValorPersonal(c->Resumen2) : 0u, c != nullptr ? c->Valor1 : uint8_t{0});
}

template <typename T>
T Tomar(std::span<const T> valores, std::size_t i) {
  return i < valores.size() ? valores[i] : T{};
}

const TNodoEsp* NodoPersonal(const TLlamadaMemo& l, std::size_t i) {
  return i < l.Personales.size() ? l.Personales[i] : nullptr;
}

}  // namespace

template <uint8_t kTipo>
void LlenarClaveDeLlamadaMemo(TClaveMemo& clave, int32_t posicion, const TLlamadaMemo& llamada) {
  const TParDeContexto* par = llamada.Par;
  clave.Tipo = kTipo;
  clave.ConEstadoDePosicion = false;
  clave.EstadoDePosicion = 0;
  clave.Huella = LlenarClave<kTipo>(
      clave.Palabras, posicion, llamada.Bytes.data(), llamada.Bytes.size(), Tomar(llamada.Enteros, 0),
      [&llamada](std::size_t i) { return ValorPersonal(NodoPersonal(llamada, i)); },
      ValorDeNodo(llamada.Resumido), par != nullptr, par != nullptr ? ValorDeNodo(par->Contexto1) : 0,
      par != nullptr ? ValorPersonal(par->Contexto2) : 0u, par != nullptr ? par->Valor1 : uint8_t{0});
}

template void LlenarClaveDeLlamadaMemo<1>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<2>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<3>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<4>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<5>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<6>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<7>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<8>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<9>(TClaveMemo&, int32_t, const TLlamadaMemo&);
template void LlenarClaveDeLlamadaMemo<10>(TClaveMemo&, int32_t, const TLlamadaMemo&);

namespace {

char Plegar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool TextosIguales(const std::string& a, const char* b) {
  const std::size_t n = std::char_traits<char>::length(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Plegar(a[i]) != Plegar(b[i])) return false;
  }
  return true;
}

bool SubcategoriasCompatibles(uint8_t a, uint8_t b) {
  if (a == b) return true;
  if (a == 5) return b != 6 && b != 3;
  if (b == 5) return a != 6 && a != 3;
  return false;
}

}  // namespace

bool CoincideResumenDeNodo(TRegGlobalEsp* estado, const TNodoEsp* nodo,
                           const ResumenDeNodo& guardado, bool indulgente) {
  if (nodo == nullptr || guardado.Presente == 0) return nodo == nullptr && guardado.Presente == 0;
  // Every entry of a position compares the call's node: the word and the
  // reading settle most, and only the rest reads the reading's fields.
  if (nodo->PrimeraPalabra != guardado.PrimeraPalabra) return false;
  if (nodo->LecturaElegida == guardado.Lectura) return true;
  ResumenDeNodo actual;
  ResumirNodoDeLectura(estado, nodo, actual);
  auto igual = [&](uint8_t a, uint8_t g) { return a == g || (indulgente && a == 0); };
  return SubcategoriasCompatibles(actual.Subcategoria, guardado.Subcategoria) &&
         igual(actual.PrimerRasgo, guardado.PrimerRasgo) &&
         igual(actual.GeneroDeEntrada, guardado.GeneroDeEntrada);
}

bool CoincidePersonaGeneroYTipo(const TNodoEsp* nodo, const ResumenPersonal& guardado) {
  // The summary's fields read straight off the node: asked for every
  // personal node of every entry compared.
  if (nodo == nullptr) return guardado == ResumenPersonal();
  return guardado.Presente == 1 && guardado.Persona == nodo->Persona && guardado.Genero == nodo->Genero &&
         guardado.TipoSemantico == nodo->TipoSemantico;
}

namespace {

// A new position's item into the table where BuscarEntradaDeMemoPorPosicion
// looks for it, the nil slots before it added; false when the table is
// full.
bool PonerPosicionEnTabla(TColeccion& tabla, TPosicionMemo* item) {
  const int32_t posicion = item->Posicion;
  const bool directa = posicion >= 0 && posicion < kPosicionesDirectas;
  const int32_t antesDeEl = directa ? posicion : kPosicionesDirectas;
  while (tabla.Count < antesDeEl) {
    const int32_t antes = tabla.Count;
    tabla.Agregar(nullptr);
    if (tabla.Count == antes) return false;
  }
  if (directa && posicion < tabla.Count) {
    tabla.PonerEn(static_cast<uint16_t>(posicion), item);
    return true;
  }
  const int32_t antes = tabla.Count;
  tabla.Agregar(item);
  return tabla.Count != antes;
}

}  // namespace

TColeccion* CrearTablaMemo() {
  // A kept table is empty and has room for at least 50 positions.
  if (TColeccion* tabla = ReservaDeTablas::Tomar()) return tabla;
  return new TColeccion(50, 10);
}

void LiberarTablaMemo(TRegGlobalEsp* estado, TColeccion*& tabla) {
  if (tabla == nullptr) return;
  for (int32_t i = 0; i < tabla->Count; ++i) {
    auto* item = static_cast<TPosicionMemo*>(tabla->ObtenerEn(static_cast<uint16_t>(i)));
    if (item == nullptr) continue;
    LiberarCadenaDeMemo(estado, item->Entradas);
    ReservaDePosiciones::Borrar(item);
  }
  tabla->Vaciar();
  if (tabla->Items != nullptr && tabla->Limit >= 50 && tabla->Delta == 10) {
    ReservaDeTablas::Devolver(std::exchange(tabla, nullptr));
    return;
  }
  delete tabla;
  tabla = nullptr;
}

TPosicionMemo* BuscarEntradaDeMemoPorPosicion(TColeccion* tabla, int32_t posicion) {
  if (tabla == nullptr) return nullptr;
  if (posicion >= 0 && posicion < kPosicionesDirectas) {
    return static_cast<TPosicionMemo*>(tabla->ObtenerEn(static_cast<uint16_t>(posicion)));
  }
  for (int32_t i = kPosicionesDirectas; i < tabla->Count; ++i) {
    auto* item = static_cast<TPosicionMemo*>(tabla->ObtenerEn(static_cast<uint16_t>(i)));
    if (item != nullptr && item->Posicion == posicion) return item;
  }
  return nullptr;
}

void AgregarEntradaMemo(TEntradaMemo*& cadena, TNodoEsp* resultado, uint8_t tipo,
                        TFirmaMemo* firma) {
  const bool conHuella = firma != nullptr && firma->ConHuella && firma->Tipo == tipo;
  cadena = ReservaDeEntradas::Nuevo(resultado, cadena, tipo, firma, conHuella, conHuella ? firma->Huella : 0);
}

void GuardarEnMemo(TRegGlobalEsp* estado, TColeccion*& tabla, int32_t posicion, TFirmaMemo* firma,
                   uint8_t tipo, TNodoEsp* copia) {
  auto descartar = [&] {
    LiberarFirmaMemo(estado, firma, tipo);
    LiberarListaDeNodos(estado, copia);
  };
  // Between parses there is no table and nothing is kept.
  if (tabla == nullptr) return descartar();
  try {
    TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla, posicion);
    if (item == nullptr) {
      item = ReservaDePosiciones::Nuevo(posicion, nullptr);
      bool puesta = false;
      try {
        puesta = PonerPosicionEnTabla(*tabla, item);
      } catch (...) {
        ReservaDePosiciones::Borrar(item);
        throw;
      }
      if (!puesta) {  // the 16-bit table is full
        ReservaDePosiciones::Borrar(item);
        return descartar();
      }
    }
    AgregarEntradaMemo(item->Entradas, copia, tipo, firma);
  } catch (...) {
    descartar();
    throw;
  }
}

void LiberarCadenaDeMemo(TRegGlobalEsp* estado, TEntradaMemo*& cadena) {
  while (cadena != nullptr) {
    TEntradaMemo* e = cadena;
    LiberarFirmaMemo(estado, e->Firma, e->Tipo);
    cadena = e->Siguiente;
    LiberarListaDeNodos(estado, e->Resultado);
    ReservaDeEntradas::Borrar(e);
  }
}

void LiberarFirmaMemo(TRegGlobalEsp*, TFirmaMemo*& firma, uint8_t tipo) {
  if (firma == nullptr || tipo < 1 || tipo > 10) return;
  ReservaDeFirmas::Borrar(std::exchange(firma, nullptr));
}

namespace {

// CrearFirmaMemo for the kind, with its share of each group as a constant.
template <uint8_t kTipo>
TFirmaMemo* CrearFirmaDeTipo(TRegGlobalEsp* estado, int32_t posicion, const TLlamadaMemo& llamada) {
  constexpr TFormaDeFirma forma = kFormas[kTipo];
  TFirmaMemo* f = ReservaDeFirmas::Nuevo();
  try {
    f->Tipo = kTipo;
    f->Posicion = posicion;
    f->EstadoDePosicion = ObtenerPosicionInicialDePalabra(estado, posicion);
    f->Bytes.Poner(llamada.Bytes, forma.Bytes);
    if constexpr (forma.Enteros > 0) f->Enteros.Poner(llamada.Enteros, forma.Enteros);
    if constexpr (forma.Texto) {
      if (llamada.Texto != nullptr) {
        f->HayTexto = true;
        f->Texto = llamada.Texto;
      }
    }
    for (std::size_t i = 0; i < forma.Personales; ++i) {
      ResumenPersonal r;
      ResumirPersonaGeneroYTipo(NodoPersonal(llamada, i), r);
      f->Personales.push_back(r);
    }
    ResumirNodoDeLectura(estado, llamada.Resumido, f->Nodo);
    if constexpr (forma.Par) {
      // Kept in the signature itself: one in four complement calls has a pair.
      if (const TParDeContexto* par = llamada.Par) {
        TResumenDeContexto& r = f->ResumenDeContexto;
        ResumirNodoDeLectura(estado, par->Contexto1, r.Resumen1);
        ResumirPersonaGeneroYTipo(par->Contexto2, r.Resumen2);
        r.Valor1 = par->Valor1;
        r.Valor2 = par->Valor2;
        f->Contexto = &r;
      }
    }
    if constexpr (forma.Copia) {
      if (const TNodoEsp* v = llamada.Copiado) {
        f->HayCopiado = true;
        f->Copiado = {v->LecturaElegida, v->PalabraReferencia};
      }
    }
    f->Huella = LlenarClaveDeFirma<kTipo>(*f);
    f->ConHuella = true;
  } catch (...) {
    LiberarFirmaMemo(estado, f, kTipo);
    throw;
  }
  return f;
}

}  // namespace

TFirmaMemo* CrearFirmaMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                           const TLlamadaMemo& llamada) {
  return SegunTipo(tipo, [&](auto t) { return CrearFirmaDeTipo<t()>(estado, posicion, llamada); });
}

uint32_t BytesPropiosDeMemo(uint8_t tipo) { return tipo <= 10 ? kBytesPropios[tipo] : 0; }

uint64_t HuellaDeLlamadaMemo(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada) {
  return ClaveDeLlamadaMemo(tipo, posicion, llamada).Huella;
}

TClaveMemo ClaveDeLlamadaMemo(uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada) {
  TClaveMemo clave{};
  SegunTipo(tipo, [&](auto t) {
    LlenarClaveDeLlamadaMemo<t()>(clave, posicion, llamada);
    return true;
  });
  return clave;
}

namespace {

// CoincideFirmaMemo for a signature of the kind, with the kind's share of
// each group as a constant.
template <uint8_t kTipo>
bool CoincideFirmaDeTipo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                         const TLlamadaMemo& llamada, bool indulgente, uint32_t propios, bool parCompatible) {
  constexpr TFormaDeFirma forma = kFormas[kTipo];
  if (firma.Posicion != posicion) return false;
  // Every entry of the position passes here: the bytes the call gives are
  // compared straight, the ones it leaves out against 0, and a kind's own
  // bytes only when they differ.
  const std::size_t guardados = firma.Bytes.size();
  if (guardados == forma.Bytes && propios == kBytesPropios[kTipo]) {
    // The kind's own layout, as every lookup asks: a word at a time.
    constexpr TMascaraDeBytes m = kMascaras[kTipo];
    for (std::size_t w = 0; 8 * w < guardados; ++w) {
      const uint64_t guardado = PalabraDeBytes(firma.Bytes.data(), guardados, 8 * w);
      const uint64_t dado = PalabraDeBytes(llamada.Bytes.data(), llamada.Bytes.size(), 8 * w);
      if (((guardado ^ dado) & m[w]) != 0) return false;
    }
  } else {
    const std::size_t dados = std::min(guardados, llamada.Bytes.size());
    const auto propio = [propios](std::size_t i) { return i < 32 && (propios & (1u << i)) != 0; };
    for (std::size_t i = 0; i < dados; ++i) {
      if (firma.Bytes[i] != llamada.Bytes[i] && !propio(i)) return false;
    }
    for (std::size_t i = dados; i < guardados; ++i) {
      if (firma.Bytes[i] != 0 && !propio(i)) return false;
    }
  }
  for (std::size_t i = 0; i < firma.Enteros.size(); ++i) {
    if (firma.Enteros[i] != Tomar(llamada.Enteros, i)) return false;
  }
  // The word's place in the original table is searched for, so it is asked
  // only of an entry whose arguments already match.
  if (firma.EstadoDePosicion != ObtenerPosicionInicialDePalabra(estado, posicion)) return false;
  if constexpr (forma.Texto) {
    const bool comparar = llamada.Texto != nullptr || kTipo != 4;
    if (comparar && (firma.HayTexto != (llamada.Texto != nullptr) ||
                     (firma.HayTexto && !TextosIguales(firma.Texto, llamada.Texto)))) {
      return false;
    }
  }
  // CoincidePersonaGeneroYTipo on each, as one value against another.
  for (std::size_t i = 0; i < firma.Personales.size(); ++i) {
    if (ValorPersonal(NodoPersonal(llamada, i)) != ValorPersonal(firma.Personales[i])) return false;
  }
  if (!CoincideResumenDeNodo(estado, llamada.Resumido, firma.Nodo, indulgente)) return false;
  if constexpr (forma.Par) {
    const TParDeContexto* par = llamada.Par;
    const TResumenDeContexto* r = firma.Contexto;
    if ((par == nullptr) != (r == nullptr)) return false;
    if (r != nullptr &&
        (!CoincideResumenDeNodo(estado, par->Contexto1, r->Resumen1, indulgente) ||
         !CoincidePersonaGeneroYTipo(par->Contexto2, r->Resumen2) || par->Valor1 != r->Valor1 ||
         (parCompatible ? !TiposDeClausulaCompatibles(par->Valor2, r->Valor2)
                        : par->Valor2 != r->Valor2))) {
      return false;
    }
  }
  return true;
}

// CoincideFirmaDeTipo with the kind's own bytes for a signature of the kind
// with a key: the key's words settle what is compared exactly, and only the
// rest is read off the signature and the call.
template <uint8_t kTipo>
bool CoincideConClaveDeTipo(TRegGlobalEsp* estado, const TFirmaMemo& firma, const TLlamadaMemo& llamada,
                            TClaveMemo& clave, int32_t posicion, bool indulgente, bool parCompatible) {
  constexpr TFormaDeFirma forma = kFormas[kTipo];
  for (std::size_t i = 0; i < FormaDeClave(forma).Total; ++i) {
    if (firma.Clave[i] != clave.Palabras[i]) return false;
  }
  if (!clave.ConEstadoDePosicion) {
    clave.EstadoDePosicion = ObtenerPosicionInicialDePalabra(estado, posicion);
    clave.ConEstadoDePosicion = true;
  }
  if (firma.EstadoDePosicion != clave.EstadoDePosicion) return false;
  if constexpr (forma.Texto) {
    const bool comparar = llamada.Texto != nullptr || kTipo != 4;
    if (comparar && (firma.HayTexto != (llamada.Texto != nullptr) ||
                     (firma.HayTexto && !TextosIguales(firma.Texto, llamada.Texto)))) {
      return false;
    }
  }
  // Equal keys: the node on both sides or on neither, over the same first
  // word, so that the same reading settles it.
  const auto mismoNodo = [&](const TNodoEsp* n, const ResumenDeNodo& guardado) {
    return n == nullptr || n->LecturaElegida == guardado.Lectura ||
           CoincideResumenDeNodo(estado, n, guardado, indulgente);
  };
  if (!mismoNodo(llamada.Resumido, firma.Nodo)) return false;
  if constexpr (forma.Par) {
    // Equal keys: a pair on both sides or on neither.
    const TParDeContexto* par = llamada.Par;
    const TResumenDeContexto* r = firma.Contexto;
    if (par != nullptr && r != nullptr &&
        (!mismoNodo(par->Contexto1, r->Resumen1) ||
         (parCompatible ? !TiposDeClausulaCompatibles(par->Valor2, r->Valor2) : par->Valor2 != r->Valor2))) {
      return false;
    }
  }
  return true;
}

}  // namespace

template <uint8_t kTipo>
bool CoincideFirmaConClaveDeTipoMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                                     const TLlamadaMemo& llamada, TClaveMemo& clave, bool indulgente,
                                     bool parCompatible) {
  if (!firma.ConHuella || firma.Tipo != kTipo) {
    return CoincideFirmaMemo(estado, firma, posicion, llamada, indulgente, kBytesPropios[kTipo], parCompatible);
  }
  return CoincideConClaveDeTipo<kTipo>(estado, firma, llamada, clave, posicion, indulgente, parCompatible);
}

template bool CoincideFirmaConClaveDeTipoMemo<1>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<2>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<3>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<4>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<5>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<6>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<7>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<8>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<9>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                 TClaveMemo&, bool, bool);
template bool CoincideFirmaConClaveDeTipoMemo<10>(TRegGlobalEsp*, const TFirmaMemo&, int32_t, const TLlamadaMemo&,
                                                  TClaveMemo&, bool, bool);

bool CoincideFirmaConClaveMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                               const TLlamadaMemo& llamada, TClaveMemo& clave, bool indulgente,
                               bool parCompatible) {
  if (clave.Tipo < 1 || clave.Tipo > 10) {
    return CoincideFirmaMemo(estado, firma, posicion, llamada, indulgente, BytesPropiosDeMemo(clave.Tipo),
                             parCompatible);
  }
  return SegunTipo(clave.Tipo, [&](auto tipo) {
    return CoincideFirmaConClaveDeTipoMemo<tipo()>(estado, firma, posicion, llamada, clave, indulgente,
                                                   parCompatible);
  });
}

bool CoincideFirmaMemo(TRegGlobalEsp* estado, const TFirmaMemo& firma, int32_t posicion,
                       const TLlamadaMemo& llamada, bool indulgente, uint32_t propios,
                       bool parCompatible) {
  return SegunTipo(firma.Tipo, [&](auto tipo) {
    return CoincideFirmaDeTipo<tipo()>(estado, firma, posicion, llamada, indulgente, propios, parCompatible);
  });
}

bool BuscarEnMemo(TRegGlobalEsp* estado, TColeccion* tabla, uint8_t tipo, int32_t posicion,
                  const TLlamadaMemo& llamada, TNodoEsp* padre, TNodoEsp*& resultado) {
  resultado = nullptr;
  TPosicionMemo* item = BuscarEntradaDeMemoPorPosicion(tabla, posicion);
  if (item == nullptr) return false;
  for (const TEntradaMemo* e = item->Entradas; e != nullptr; e = e->Siguiente) {
    if (e->Tipo != tipo || e->Firma == nullptr) continue;
    if (!CoincideFirmaMemo(estado, *e->Firma, posicion, llamada, e->Resultado != nullptr)) continue;
    CopiarArbol(estado, e->Resultado, resultado, true, padre);
    return true;
  }
  return false;
}

void RecordarEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion, const TLlamadaMemo& llamada,
                    const TNodoEsp* resultado) {
  if (estado == nullptr || tipo < 1 || tipo > static_cast<uint8_t>(estado->Memos.size())) return;
  TNodoEsp* copia = nullptr;
  if (resultado != nullptr) CopiarArbol(estado, resultado, copia, true, nullptr);
  TFirmaMemo* firma = nullptr;
  try {
    firma = CrearFirmaMemo(estado, tipo, posicion, llamada);
  } catch (...) {
    LiberarListaDeNodos(estado, copia);
    throw;
  }
  GuardarEnMemo(estado, estado->Memos[tipo - 1], posicion, firma, tipo, copia);
}

void TerminarFraseEnMemo(TRegGlobalEsp* estado, uint8_t tipo, int32_t posicion,
                         const TLlamadaMemo& llamada, TNodoEsp* frase, bool exito,
                         bool devolverCoordinador, int32_t& fin) {
  if (exito) {
    if (devolverCoordinador) --fin;
    frase->ConFraseNominal = 1;
    frase->UltimaPalabra = fin;
  }
  RecordarEnMemo(estado, tipo, posicion, llamada, exito ? frase : nullptr);
}

}  // namespace parlino
