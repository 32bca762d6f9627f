#include "wordbank32/BusquedaPorPalabra.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "common/CaracteresEspanoles.h"
#include "common/RegistroPalabra.h"
#include "wordbank32/CacheDeBusquedas.h"
#include "wordbank32/Collation.h"
#include "wordbank32/IndiceDeAgregadas.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"

namespace parlino {
namespace {

// A stream could not be read, or a record not unpacked: the search gives
// its failure result.
struct FalloDeLectura {};

constexpr std::uint8_t kCualquierParte = 255;

bool TieneComodin(std::string_view palabra) { return palabra.find('?') != std::string_view::npos; }

bool MismaPalabra(std::string_view a, std::string_view b) {
  return CompareDictionaryText(a, b, false) == 0;
}

void AtenderMensajes(TControlDeBusqueda& control) {
  if (control.AtenderMensajes != nullptr) control.AtenderMensajes(&control);
}

// Reads main records from `posicion`; a failed read ends the search.
std::int32_t LeerBloque(const TArchivosDiccionario& contexto, bool ingles, std::int64_t posicion,
                        std::int64_t cuantos, std::vector<std::uint8_t>& bloque) {
  if (posicion > std::numeric_limits<std::int32_t>::max()) return 0;
  const std::int32_t leidos =
      LeerRegistrosPrincipales(contexto, ingles, static_cast<std::int32_t>(posicion),
                               static_cast<std::int32_t>(std::min<std::int64_t>(
                                   cuantos, std::numeric_limits<std::int32_t>::max())),
                               bloque);
  if (leidos < 0) throw FalloDeLectura{};
  return leidos;
}

// Record `indice` (from 0) of a block that starts at main position `primera`;
// `palabraLeida` is its headword when the search has unpacked it already.
TRegistroPalabra RegistroDeBloque(const TArchivosDiccionario& contexto, bool ingles,
                                  const std::vector<std::uint8_t>& bloque, std::int64_t indice,
                                  std::int64_t primera, const char* palabraLeida = nullptr) {
  const std::size_t bytes = BytesDeRegistroPrincipal(ingles);
  TRegistroPalabra registro;
  const std::span<const std::uint8_t> empacado(
      bloque.data() + static_cast<std::size_t>(indice) * bytes, bytes);
  if (palabraLeida != nullptr) {
    DesempacarRegistroConPalabra(ingles, empacado.data(), palabraLeida, registro);
  } else if (!DesempacarPrincipal(contexto, ingles, empacado, registro)) {
    throw FalloDeLectura{};
  }
  registro.Posicion = static_cast<std::int32_t>(primera + indice);
  AplicarMarcas(contexto.MarcasDeUsuario, ingles, registro);
  return registro;
}

// How many main records a read of `cuantos` from `posicion` would give, as
// LeerBloque counts them, without reading them; a failure ends the search.
std::int32_t RegistrosDelTramo(const TArchivosDiccionario& contexto, bool ingles,
                               std::int64_t posicion, std::int64_t cuantos) {
  if (posicion > std::numeric_limits<std::int32_t>::max()) return 0;
  const std::int32_t total = RegistrosPrincipales(contexto, ingles);
  if (posicion < 1 || cuantos < 0 || total < 0) throw FalloDeLectura{};
  if (posicion > total) return 0;
  return static_cast<std::int32_t>(std::min<std::int64_t>(cuantos, std::int64_t{total} - posicion + 1));
}

// The packed main record at `posicion`, read alone; a failed read ends the
// search.
void LeerRegistroDelTramo(const TArchivosDiccionario& contexto, bool ingles,
                          std::int64_t posicion, std::span<std::uint8_t> destino) {
  const std::size_t bytes = BytesDeRegistroPrincipal(ingles);
  FlujoDeDatos* principal = ArchivoPrincipal(contexto, ingles);
  if (principal == nullptr ||
      !LeerExacto(*principal, (posicion - 1) * static_cast<std::int64_t>(bytes), destino)) {
    throw FalloDeLectura{};
  }
}

// The headword of the main record at `posicion`: all a probe compares. The
// packed record stays in `empacado` for RegistroDelTramo to unpack whole.
// Failures end the search as a whole unpack's would.
void PalabraDelTramo(const TArchivosDiccionario& contexto, bool ingles, std::int64_t posicion,
                     std::array<std::uint8_t, kBytesEmpacadoEspanol>& empacado,
                     char (&palabra)[kMaxCaracteresPalabra + 1]) {
  const std::span<std::uint8_t> destino(empacado.data(), BytesDeRegistroPrincipal(ingles));
  LeerRegistroDelTramo(contexto, ingles, posicion, destino);
  if (!DesempacarPalabraPrincipal(contexto, empacado.data(), palabra)) throw FalloDeLectura{};
}

// The main record at `posicion` from its packed bytes, as PalabraDelTramo
// read them; a record that does not unpack ends the search.
TRegistroPalabra RegistroDelTramo(const TArchivosDiccionario& contexto, bool ingles,
                                  std::int64_t posicion,
                                  const std::array<std::uint8_t, kBytesEmpacadoEspanol>& empacado) {
  const std::span<const std::uint8_t> origen(empacado.data(), BytesDeRegistroPrincipal(ingles));
  TRegistroPalabra registro;
  if (!DesempacarPrincipal(contexto, ingles, origen, registro)) throw FalloDeLectura{};
  registro.Posicion = static_cast<std::int32_t>(posicion);
  AplicarMarcas(contexto.MarcasDeUsuario, ingles, registro);
  return registro;
}

// Adds an entry to a result list. Scans meet entries in position order, so
// an entry after the last one listed is appended where a list kept in
// position order would put it anyway, without weighing it against every
// listed entry.
void Insertar(TDLLList& lista, const TRegistroPalabra& registro) {
  TRegistroPalabra ultimo;
  if (lista.Sorted && lista.SortKey == 1 && !lista.CountRepeats && lista.Count() > 0 &&
      lista.GetRecord(lista.Count() - 1, ultimo) && ultimo.Posicion < registro.Posicion) {
    lista.Sorted = false;
    lista.Insert(registro);
    lista.Sorted = true;
    return;
  }
  lista.Insert(registro);
}

// Decides which offered entries go into the result list.
class Aceptacion {
 public:
  Aceptacion(const TArchivosDiccionario& contexto, bool ingles, FiltroDeEntrada filtro,
             const TSearchOptions& restricciones, bool saltarRepetidas, TDLLList& lista,
             std::int32_t maximo)
      : contexto_(contexto),
        ingles_(ingles),
        filtro_(filtro),
        restricciones_(restricciones),
        saltarRepetidas_(saltarRepetidas),
        lista_(lista),
        maximo_(maximo) {}

  // With saltarRepetidas, an entry of the headword accepted last is skipped;
  // otherwise the filter decides.
  void Ofrecer(TRegistroPalabra& registro) {
    const std::string_view palabra = TextoDePalabra(registro);
    if (saltarRepetidas_ && hayUltima_ && MismaPalabra(palabra, ultima_)) return;
    if (!filtro_(contexto_, ingles_, registro, restricciones_)) return;
    Insertar(lista_, registro);
    ultima_.assign(TextoDePalabra(registro));
    hayUltima_ = true;
  }

  bool Alcanzado() const { return maximo_ >= 0 && lista_.Count() >= maximo_; }
  bool Llena() const { return lista_.Count() >= TDLLList::kMaxItems; }

 private:
  const TArchivosDiccionario& contexto_;
  bool ingles_;
  FiltroDeEntrada filtro_;
  const TSearchOptions& restricciones_;
  bool saltarRepetidas_;
  TDLLList& lista_;
  std::int32_t maximo_;
  std::string ultima_;
  bool hayUltima_ = false;
};

// Binary search of main positions primera .. hasta - 1 read in one block:
// the first match found, then its neighbours downwards and upwards while
// they match. With `acentos`, a match is offered only when the headword
// also has the word's accents.
//
// The walk reads only the records it probes, each straight from the main
// file, instead of copying the whole stretch first: it looks at a dozen
// records of a stretch that can hold thousands.
void BusquedaBinaria(const TArchivosDiccionario& contexto, std::string_view palabra,
                     std::int32_t primera, std::int64_t hasta, const OpcionesDeBusqueda& opciones,
                     Aceptacion& aceptacion, bool acentos) {
  const std::int32_t n = RegistrosDelTramo(contexto, opciones.ingles, primera, hasta - primera);
  if (n <= 0) return;
  // A probe compares the headword alone; only an entry offered is unpacked
  // whole, from the bytes its probe read (an entry is offered right after
  // the probe of the same record).
  char titulo[kMaxCaracteresPalabra + 1];
  std::array<std::uint8_t, kBytesEmpacadoEspanol> empacado{};
  const auto comparar = [&](std::int32_t i) {
    PalabraDelTramo(contexto, opciones.ingles, std::int64_t{primera} + i - 1, empacado, titulo);
    // An unpacked headword always ends within its 51 bytes.
    return CompareDictionaryText(std::string_view(titulo), palabra, opciones.prefijo);
  };
  const auto ofrecer = [&](std::int32_t i) {
    TRegistroPalabra r = RegistroDelTramo(contexto, opciones.ingles, std::int64_t{primera} + i - 1, empacado);
    if (!acentos || CoincidenciaDeAcentos(TextoDePalabra(r), palabra)) aceptacion.Ofrecer(r);
  };

  std::int32_t bajo = 1;
  std::int32_t alto = n + 1;
  std::int32_t anterior = -1;
  for (;;) {
    const std::int32_t medio = bajo + (alto - bajo) / 2;
    if (medio == anterior) return;
    anterior = medio;
    const std::int32_t resultado = comparar(medio);
    if (resultado < 0) {
      bajo = medio;
    } else if (resultado > 0) {
      alto = medio;
    } else {
      if (aceptacion.Alcanzado()) return;
      ofrecer(medio);
      for (std::int32_t i = medio - 1; i >= bajo && !aceptacion.Alcanzado(); --i) {
        if (comparar(i) != 0) break;
        ofrecer(i);
      }
      for (std::int32_t i = medio + 1; i < alto && !aceptacion.Alcanzado(); ++i) {
        if (comparar(i) != 0) break;
        ofrecer(i);
      }
      return;
    }
  }
}

// Sequential scan from `primera` in blocks. Without a wildcard the first
// headword past the word ends it; with one, the matches lie apart (cama,
// camada, camas, cana) and the scan runs to the end of the block that
// reaches the stretch's end, offering headwords of the word's length.
void BusquedaSecuencial(const TArchivosDiccionario& contexto, std::string_view palabra,
                        std::int32_t primera, std::int64_t hasta,
                        const OpcionesDeBusqueda& opciones, TControlDeBusqueda& control,
                        Aceptacion& aceptacion) {
  const bool comodin = TieneComodin(palabra);
  const std::int32_t porBloque = RegistrosPorBloque(opciones.ingles);
  const std::size_t bytes = BytesDeRegistroPrincipal(opciones.ingles);
  std::vector<std::uint8_t> bloque;
  for (std::int64_t posicion = primera;;) {
    const std::int32_t n = LeerBloque(contexto, opciones.ingles, posicion, porBloque, bloque);
    for (std::int32_t i = 0; i < n; ++i) {
      // The headword alone is compared; only an entry offered is unpacked
      // whole.
      char palabraDelRegistro[kMaxCaracteresPalabra + 1];
      const std::uint8_t* empacado = bloque.data() + static_cast<std::size_t>(i) * bytes;
      if (!DesempacarPalabraPrincipal(contexto, empacado, palabraDelRegistro)) {
        throw FalloDeLectura{};
      }
      const std::string_view titulo(palabraDelRegistro);
      const std::int32_t resultado = CompareDictionaryText(titulo, palabra, opciones.prefijo);
      if (resultado > 0 && !comodin) return;
      if (resultado == 0 && (!comodin || titulo.size() == palabra.size())) {
        // The limit is checked before a match goes in, so that a limit of
        // 0 lists nothing, as the binary walk does.
        if (aceptacion.Alcanzado()) return;
        TRegistroPalabra r =
            RegistroDeBloque(contexto, opciones.ingles, bloque, i, posicion, palabraDelRegistro);
        aceptacion.Ofrecer(r);
      }
      control.Actual = static_cast<std::int32_t>(posicion + i);
      AtenderMensajes(control);
      if (control.Cancelar != 0 || aceptacion.Alcanzado()) return;
    }
    if (n < porBloque || posicion + n - 1 >= hasta) return;
    posicion += n;
  }
}

// The main-file part of a search with a word: the stretch First..Last.
void BuscarEnTramo(const TArchivosDiccionario& contexto, std::string_view palabra,
                   std::int32_t primera, std::int32_t ultima, const OpcionesDeBusqueda& opciones,
                   TControlDeBusqueda& control, const TSearchOptions& restricciones,
                   TDLLList& lista) {
  Aceptacion aceptacion(contexto, opciones.ingles,
                        ElegirFiltro(opciones.tipoDeFiltro, restricciones), restricciones,
                        opciones.prefijo && !opciones.todasLasEntradas, lista, opciones.maximo);
  const std::int64_t hasta = std::int64_t{ultima} + 1;
  control.Desde = primera;
  control.Hasta = static_cast<std::int32_t>(
      std::min<std::int64_t>(hasta, std::numeric_limits<std::int32_t>::max()));
  if (primera < 1) throw FalloDeLectura{};
  const bool comodin = TieneComodin(palabra);
  // A binary search walks from its hit only while neighbours match, so it
  // would stop at the first non-match between two wildcard matches: words
  // with "?" are always scanned.
  if (hasta - primera > RegistrosPorBloque(opciones.ingles) || opciones.prefijo || comodin) {
    if (opciones.binaria && !comodin) {
      BusquedaBinaria(contexto, palabra, primera, hasta, opciones, aceptacion, false);
    } else {
      BusquedaSecuencial(contexto, palabra, primera, hasta, opciones, control, aceptacion);
    }
  } else {
    BusquedaBinaria(contexto, palabra, primera, hasta, opciones, aceptacion, true);
  }
}

// The whole main file for an empty word (the wildcard parts of the
// restrictions do the choosing): one entry per headword.
void RecorrerDiccionario(const TArchivosDiccionario& contexto, const OpcionesDeBusqueda& opciones,
                         TControlDeBusqueda& control, const TSearchOptions& restricciones,
                         TDLLList& lista) {
  constexpr std::int32_t kInicio = 1;
  Aceptacion aceptacion(contexto, opciones.ingles,
                        ElegirFiltro(opciones.tipoDeFiltro, restricciones), restricciones, true,
                        lista, opciones.maximo);
  const std::int32_t total = RegistrosPrincipales(contexto, opciones.ingles);
  if (total < 0) throw FalloDeLectura{};
  control.Desde = kInicio;
  control.Hasta = total;
  const std::int32_t porBloque = RegistrosPorBloque(opciones.ingles);
  std::vector<std::uint8_t> bloque;
  std::int64_t posicion = kInicio;
  std::int32_t n = 0;
  do {
    n = LeerBloque(contexto, opciones.ingles, posicion, porBloque, bloque);
    for (std::int32_t i = 0; i < n && !aceptacion.Llena() && !aceptacion.Alcanzado(); ++i) {
      TRegistroPalabra r = RegistroDeBloque(contexto, opciones.ingles, bloque, i, posicion);
      aceptacion.Ofrecer(r);
    }
    posicion += n;
    control.Actual = static_cast<std::int32_t>(posicion - 1);
    AtenderMensajes(control);
  } while (control.Cancelar == 0 && n == porBloque && !aceptacion.Alcanzado() &&
           !aceptacion.Llena());
}

// Appends the items of `otra` to `receptor`, in their order, whatever order
// the receiver keeps.
void AgregarLista(TDLLList& receptor, const TDLLList& otra) {
  const bool ordenada = receptor.Sorted;
  receptor.Sorted = false;
  TRegistroPalabra r;
  for (std::int32_t i = 0; i < otra.Count(); ++i) {
    if (otra.GetRecord(i, r)) receptor.Insert(r);
  }
  receptor.Sorted = ordenada;
}

// Puts each user entry before the first main entry whose headword sorts
// after it. A list kept in position order takes it by position instead
// (after every main entry, as user positions follow the main file's).
void MezclarPorOrden(TDLLList& principal, const TDLLList& agregadas) {
  TRegistroPalabra nueva;
  TRegistroPalabra listada;
  for (std::int32_t i = 0; i < agregadas.Count(); ++i) {
    if (!agregadas.GetRecord(i, nueva)) continue;
    if (principal.Sorted) {
      principal.Insert(nueva);
      continue;
    }
    std::int32_t lugar = principal.Count();
    for (std::int32_t j = 0; j < principal.Count(); ++j) {
      if (principal.GetRecord(j, listada) &&
          CompareDictionaryText(TextoDePalabra(listada), TextoDePalabra(nueva), false) > 0) {
        lugar = j;
        break;
      }
    }
    if (lugar < principal.Count()) {
      principal.InsertAt(lugar, nueva);
    } else {
      principal.Insert(nueva);
    }
  }
}

}  // namespace

GuardaDeBusqueda::GuardaDeBusqueda(TArchivosDiccionario& contexto)
    : contexto_(contexto), concedida_(!contexto.BusquedaEnCurso) {
  if (concedida_) contexto_.BusquedaEnCurso = true;
}

GuardaDeBusqueda::~GuardaDeBusqueda() {
  if (concedida_) contexto_.BusquedaEnCurso = false;
}

std::unique_ptr<TDLLList> NuevaListaDeBusqueda(bool ordenadaPorPosicion) {
  return std::make_unique<TDLLList>(ordenadaPorPosicion ? 1 : 0, true, false, true);
}

std::unique_ptr<TDLLList> BuscBin(const TArchivosDiccionario& contexto, std::string_view palabra,
                                  std::int32_t primera, std::int32_t ultima,
                                  const OpcionesDeBusqueda& opciones, TControlDeBusqueda& control,
                                  const TSearchOptions& restricciones) {
  const bool ordenada = !opciones.prefijo || opciones.binaria;
  try {
    auto lista = NuevaListaDeBusqueda(ordenada);
    BuscarEnTramo(contexto, palabra, primera, ultima, opciones, control, restricciones, *lista);
    return lista;
  } catch (...) {
    return NuevaListaDeBusqueda(ordenada);
  }
}

std::unique_ptr<TDLLList> BuscarEnAgregadas(const TArchivosDiccionario& contexto, bool ingles,
                                            std::string_view palabra, std::int32_t tipoDeFiltro,
                                            const TSearchOptions& restricciones, bool prefijo) {
  if (palabra.empty()) return nullptr;
  try {
    const std::vector<std::int32_t> encontrados =
        BuscarEnIndiceDeAgregadas(IndiceDeUsuario(contexto, ingles), palabra, prefijo);
    if (encontrados.empty()) return nullptr;
    const std::int32_t principales = RegistrosPrincipales(contexto, ingles);
    const std::int32_t deUsuario =
        ContarRegistros(ArchivoDeUsuario(contexto, ingles), kBytesRegistroDeUsuario);
    if (principales < 0 || deUsuario <= 0) return nullptr;
    auto lista = NuevaListaDeBusqueda(true);
    const FiltroDeEntrada filtro = ElegirFiltro(tipoDeFiltro, restricciones);
    IndiceDeAgregadas entrada;
    TRegistroPalabra r;
    for (std::int32_t numero : encontrados) {
      if (!LeerIndiceDeAgregadas(IndiceDeUsuario(contexto, ingles), numero, entrada)) continue;
      // A chain never holds more entries than the user file: a longer walk
      // is going round a damaged chain.
      std::int64_t posicion = entrada.posicion;
      for (std::int32_t pasos = 0; posicion != 0 && pasos < deUsuario; ++pasos) {
        if (posicion > std::numeric_limits<std::int32_t>::max() ||
            !LeerPosicion(contexto, ingles, static_cast<std::int32_t>(posicion), r)) {
          break;
        }
        const std::string_view titulo = TextoDePalabra(r);
        if (CompareDictionaryText(titulo, palabra, prefijo) == 0 &&
            CoincidenciaDeAcentos(titulo, palabra)) {
          const bool ultimaDelTitulo = r.ConAgregadas == 0;
          if (filtro(contexto, ingles, r, restricciones)) Insertar(*lista, r);
          if (ultimaDelTitulo) break;
        }
        if (r.SiguienteDeUsuario == 0) break;
        posicion = std::int64_t{principales} + r.SiguienteDeUsuario;
      }
    }
    if (lista->Count() == 0) return nullptr;
    return lista;
  } catch (...) {
    return nullptr;
  }
}

namespace {

// The search itself; what it raises reaches the caller.
std::unique_ptr<TDLLList> BuscarSinGuardar(const TArchivosDiccionario& contexto,
                                           std::string_view palabra,
                                           const OpcionesDeBusqueda& opciones,
                                           TControlDeBusqueda& control,
                                           const TSearchOptions& restricciones) {
  if (palabra.empty() && restricciones.WildcardContain.Empty() &&
      restricciones.WildcardFinishWith.Empty()) {
    return NuevaListaDeBusqueda(true);
  }
  const bool ordenada = !opciones.prefijo || opciones.binaria;
  std::unique_ptr<TDLLList> principal;
  if (!palabra.empty()) {
    // A scan finds the matches of a wildcard anywhere after the stretch
    // of what comes before it.
    std::string_view paraRango = palabra;
    if (!opciones.binaria) paraRango = palabra.substr(0, palabra.find('?'));
    std::int32_t primera = 1;
    std::int32_t ultima = 1;
    principal =
        Rango(contexto, paraRango, opciones.ingles, opciones.prefijo, primera, ultima)
            ? BuscBin(contexto, palabra, primera, ultima, opciones, control, restricciones)
            : NuevaListaDeBusqueda(ordenada);
  } else {
    principal = NuevaListaDeBusqueda(ordenada);
    try {
      RecorrerDiccionario(contexto, opciones, control, restricciones, *principal);
    } catch (...) {
      principal = NuevaListaDeBusqueda(ordenada);
    }
  }

  std::unique_ptr<TDLLList> agregadas = BuscarEnAgregadas(
      contexto, opciones.ingles, palabra, opciones.tipoDeFiltro, restricciones, opciones.prefijo);
  if (agregadas == nullptr) return principal;
  if (principal->Count() == 0) return agregadas;
  if (opciones.prefijo) {
    MezclarPorOrden(*principal, *agregadas);
    return principal;
  }
  if (opciones.agregadasPrimero) {
    AgregarLista(*agregadas, *principal);
    return agregadas;
  }
  AgregarLista(*principal, *agregadas);
  return principal;
}

}  // namespace

std::unique_ptr<TDLLList> BuscarPalabra(const TArchivosDiccionario& contexto,
                                        std::string_view palabra,
                                        const OpcionesDeBusqueda& opciones,
                                        TControlDeBusqueda& control,
                                        const TSearchOptions& restricciones) {
  control.Cancelar = 0;
  try {
    // Only headword lookups are remembered: a scan of the whole file for a
    // wildcard is rare and reports its progress.
    if (!palabra.empty()) {
      if (auto guardada = BusquedaGuardada(contexto, palabra, opciones, restricciones)) {
        return guardada;
      }
    }
    auto resultado = BuscarSinGuardar(contexto, palabra, opciones, control, restricciones);
    // A search the caller cancelled is not the whole answer.
    if (!palabra.empty() && control.Cancelar == 0) {
      GuardarBusqueda(contexto, palabra, opciones, restricciones, *resultado);
    }
    return resultado;
  } catch (...) {
    return NuevaListaDeBusqueda(true);
  }
}

std::unique_ptr<TDLLList> BuscarPalabraSinRecordar(const TArchivosDiccionario& contexto,
                                                   std::string_view palabra,
                                                   const OpcionesDeBusqueda& opciones,
                                                   TControlDeBusqueda& control,
                                                   const TSearchOptions& restricciones) {
  control.Cancelar = 0;
  try {
    return BuscarSinGuardar(contexto, palabra, opciones, control, restricciones);
  } catch (...) {
    return NuevaListaDeBusqueda(true);
  }
}

std::unique_ptr<TDLLList> BuscBinDesde(const TArchivosDiccionario& contexto,
                                       std::string_view palabra, std::int32_t inicio,
                                       const OpcionesDeBusqueda& opciones, bool conAgregadas,
                                       const TSearchOptions& restricciones) {
  if (palabra.empty()) return nullptr;
  try {
    std::int32_t primera = 1;
    std::int32_t ultima = 1;
    if (!Rango(contexto, palabra, opciones.ingles, opciones.prefijo, primera, ultima))
      return nullptr;
    if (inicio > primera && inicio < ultima) primera = inicio;
    OpcionesDeBusqueda todas = opciones;
    todas.todasLasEntradas = true;
    todas.maximo = -1;
    TControlDeBusqueda control;
    std::unique_ptr<TDLLList> lista =
        BuscBin(contexto, palabra, primera, ultima, todas, control, restricciones);
    if (conAgregadas) {
      std::unique_ptr<TDLLList> agregadas =
          BuscarEnAgregadas(contexto, opciones.ingles, palabra, opciones.tipoDeFiltro,
                            restricciones, opciones.prefijo);
      if (agregadas != nullptr) MezclarPorOrden(*lista, *agregadas);
    }
    return lista;
  } catch (...) {
    return nullptr;
  }
}

std::unique_ptr<TDLLList> BuscSeqDesde(const TArchivosDiccionario& contexto,
                                       std::string_view palabra, std::int32_t inicio,
                                       std::int32_t cuantos, const OpcionesDeBusqueda& opciones,
                                       const TSearchOptions& restricciones) {
  std::unique_ptr<TDLLList> lista = NuevaListaDeBusqueda(!opciones.prefijo);
  try {
    cuantos = std::min(cuantos, RegistrosPorBloque(opciones.ingles));
    if (cuantos <= 0 || inicio < 1) return lista;
    std::vector<std::uint8_t> bloque;
    const std::int32_t n = LeerBloque(contexto, opciones.ingles, inicio, cuantos, bloque);
    const FiltroDeEntrada filtro = ElegirFiltro(opciones.tipoDeFiltro, restricciones);
    const std::size_t bytes = BytesDeRegistroPrincipal(opciones.ingles);
    bool hubo = false;
    for (std::int32_t i = 0; i < n; ++i) {
      // The headword alone decides; a record whose headword does not unpack
      // would not unpack whole either, and ends the search at the same place.
      char palabraDelRegistro[kMaxCaracteresPalabra + 1];
      if (!DesempacarPalabraPrincipal(contexto, bloque.data() + static_cast<std::size_t>(i) * bytes,
                                      palabraDelRegistro)) {
        throw FalloDeLectura{};
      }
      const std::string_view titulo(palabraDelRegistro);
      if (CompareDictionaryText(titulo, palabra, opciones.prefijo) != 0) {
        if (hubo) break;
        continue;
      }
      if (!CoincidenciaDeAcentos(titulo, palabra)) continue;
      hubo = true;
      TRegistroPalabra r =
          RegistroDeBloque(contexto, opciones.ingles, bloque, i, inicio, palabraDelRegistro);
      if (filtro(contexto, opciones.ingles, r, restricciones)) Insertar(*lista, r);
    }
  } catch (...) {
    // The entries found before the failure are the result.
  }
  return lista;
}

bool ExistePalabra(const TArchivosDiccionario& contexto, std::string_view palabra, bool ingles,
                   std::uint8_t parte, bool agregadasPrimero, const TSearchOptions& restricciones) {
  try {
    OpcionesDeBusqueda opciones;
    opciones.ingles = ingles;
    opciones.todasLasEntradas = true;
    opciones.agregadasPrimero = agregadasPrimero;
    TControlDeBusqueda control;
    const std::unique_ptr<TDLLList> lista =
        BuscarPalabra(contexto, palabra, opciones, control, restricciones);
    TRegistroPalabra r;
    for (std::int32_t i = 0; i < lista->Count(); ++i) {
      if (lista->GetRecord(i, r) && (parte == kCualquierParte || r.ParteDeLaOracion == parte)) {
        return true;
      }
    }
    return false;
  } catch (...) {
    return false;
  }
}

std::unique_ptr<TDLLList> BusquedaMultiple(const TArchivosDiccionario& contexto, bool ingles,
                                           const std::vector<std::string>& palabras,
                                           std::int32_t tipoDeFiltro, TControlDeBusqueda& control,
                                           const TSearchOptions& restricciones) {
  try {
    auto lista = NuevaListaDeBusqueda(false);
    TSearchOptions copia = restricciones;
    copia.Wildcards = 1;
    copia.WildcardStartWith.Assign("");
    copia.WildcardFinishWith.Assign("");
    const std::int32_t total = RegistrosPrincipales(contexto, ingles);
    if (total < 0) throw FalloDeLectura{};
    control.Desde = 1;
    control.Hasta = total;
    const std::int32_t porBloque = RegistrosPorBloque(ingles);
    std::vector<std::uint8_t> bloque;
    std::string recordada;
    bool hayRecordada = false;
    std::int64_t posicion = 1;
    std::int32_t n = 0;
    do {
      n = LeerBloque(contexto, ingles, posicion, porBloque, bloque);
      for (std::int32_t i = 0; i < n && lista->Count() < TDLLList::kMaxItems; ++i) {
        const TRegistroPalabra r = RegistroDeBloque(contexto, ingles, bloque, i, posicion);
        const std::string_view titulo = TextoDePalabra(r);
        if (hayRecordada && MismaPalabra(titulo, recordada)) continue;
        for (std::size_t k = 0; k < palabras.size(); ++k) {
          copia.WildcardContain.Assign(palabras[k]);
          TRegistroPalabra candidato = r;
          if (!ElegirFiltro(tipoDeFiltro, copia)(contexto, ingles, candidato, copia)) continue;
          lista->Insert(candidato);
          if (k == 0) {
            recordada.assign(titulo);
            hayRecordada = true;
          }
          break;
        }
      }
      posicion += n;
      control.Actual = static_cast<std::int32_t>(posicion - 1);
      AtenderMensajes(control);
    } while (control.Cancelar == 0 && n == porBloque && lista->Count() < TDLLList::kMaxItems);
    return lista;
  } catch (...) {
    return NuevaListaDeBusqueda(false);
  }
}

bool ObtenerCombosDePalabra(const TArchivosDiccionario& contexto, std::int32_t n,
                            std::span<char, kBytesPalabraDeCombinacion> palabra1,
                            std::span<char, kBytesPalabraDeCombinacion> palabra2, bool& banderaA,
                            bool& banderaB) {
  constexpr std::size_t kBanderas = 22;
  constexpr std::size_t kListas = 24;
  constexpr std::size_t kMaxCaracteres = kBytesPalabraDeCombinacion - 1;
  std::fill(palabra1.begin(), palabra1.end(), '\0');
  std::fill(palabra2.begin(), palabra2.end(), '\0');
  banderaA = true;
  banderaB = false;
  std::array<std::uint8_t, kBytesRegistroAuxiliar> registro{};
  if (!ObtenerRegistroAuxiliar(contexto, n, registro)) return false;
  // Bytes 24 to 40: the first word, a zero, the second word.
  const std::span<const std::uint8_t> listas(registro.data() + kListas, registro.size() - kListas);
  std::size_t i = 0;
  for (; i < listas.size() && listas[i] != 0; ++i) {
    if (i < kMaxCaracteres) palabra1[i] = static_cast<char>(listas[i]);
  }
  for (std::size_t j = 0, k = i + 1; k < listas.size() && listas[k] != 0; ++k, ++j) {
    if (j < kMaxCaracteres) palabra2[j] = static_cast<char>(listas[k]);
  }
  banderaA = (registro[kBanderas] & 0x80) == 0;
  banderaB = (registro[kBanderas] & 0x40) != 0;
  return palabra1[0] != '\0' && palabra2[0] != '\0';
}

}  // namespace parlino
