// The C-linkage entry points of libwordbank32.so.
#include "wordbank32/exports.h"

#include <array>
#include <cstring>
#include <span>
#include <string_view>

#include "wordbank32/ArchivoDeInformacion.h"
#include "wordbank32/BusquedaPorPalabra.h"
#include "wordbank32/Posiciones.h"
#include "wordbank32/RegistroEmpacado.h"
#include "wordbank32/Restricciones.h"

namespace {

using parlino::GuardaDeBusqueda;
using parlino::OpcionesDeBusqueda;
using parlino::TArchivosDiccionario;
using parlino::TControlDeBusqueda;
using parlino::TDLLList;
using parlino::TInformacionBaseDeDatos;
using parlino::TRegistroPalabra;
using parlino::TSearchOptions;

std::string_view Texto(const char* texto) { return texto != nullptr ? texto : ""; }

// A copy of the caller's restrictions, or the library's defaults for none.
// The copy's texts end within their fields whatever the caller left there.
TSearchOptions Restricciones(const TSearchOptions* restricciones) {
  if (restricciones == nullptr) return parlino::RestriccionesPorDefecto();
  TSearchOptions copia = *restricciones;
  for (parlino::TTextoCorto50* texto :
       {&copia.WildcardStartWith, &copia.WildcardContain, &copia.WildcardFinishWith}) {
    texto->Datos[parlino::TTextoCorto50::kMaximo] = '\0';
  }
  return copia;
}

// Writes through a record "by pointer reference"; false when there is none.
bool Devolver(TRegistroPalabra** destino, const TRegistroPalabra& registro) {
  if (destino == nullptr || *destino == nullptr) return false;
  std::memcpy(static_cast<void*>(*destino), &registro, sizeof registro);
  return true;
}

void Limpiar(TRegistroPalabra** destino) {
  if (destino != nullptr && *destino != nullptr) {
    std::memset(static_cast<void*>(*destino), 0, sizeof **destino);
  }
}

// The empty list a failed search gives; null only when even that cannot be
// had.
TDLLList* ListaVacia(bool ordenadaPorPosicion) {
  try {
    return parlino::NuevaListaDeBusqueda(ordenadaPorPosicion).release();
  } catch (...) {
    return nullptr;
  }
}

// The packed record and the result are copied through buffers of our own, so
// a failure never leaves the caller's record half written.
template <std::size_t kBytes, typename Desempacar>
bool Descomprimir(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                  TRegistroPalabra* registro, Desempacar desempacar) {
  if (registro == nullptr) return false;
  try {
    bool ok = false;
    TRegistroPalabra resultado{};
    if (contexto != nullptr && empacado != nullptr) {
      std::array<std::uint8_t, kBytes> copia{};
      std::memcpy(copia.data(), empacado, kBytes);
      ok = desempacar(*contexto, std::span<const std::uint8_t, kBytes>(copia), resultado, nullptr);
    }
    std::memcpy(static_cast<void*>(registro), &resultado, sizeof resultado);
    return ok;
  } catch (...) {
    std::memset(static_cast<void*>(registro), 0, sizeof *registro);
    return false;
  }
}

}  // namespace

extern "C" {

void InicializarRegistroPalabra(TRegistroPalabra** registro) {
  if (registro == nullptr || *registro == nullptr) return;
  std::memset(static_cast<void*>(*registro), 0, sizeof **registro);
}

bool DLLDescomprimirRegistroEspanol(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                    TRegistroPalabra* registro) {
  return Descomprimir<parlino::kBytesEmpacadoEspanol>(contexto, empacado, registro,
                                                      parlino::DesempacarRegistroEspanol);
}

bool DLLDescomprimirRegistroIngles(TArchivosDiccionario* contexto, const std::uint8_t* empacado,
                                   TRegistroPalabra* registro) {
  return Descomprimir<parlino::kBytesEmpacadoIngles>(contexto, empacado, registro,
                                                     parlino::DesempacarRegistroIngles);
}

// --- Entries by position -------------------------------------------------

bool LeerPosicion(TArchivosDiccionario* contexto, bool english, std::int32_t position,
                  TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    const bool ok =
        contexto != nullptr && parlino::LeerPosicion(*contexto, english, position, leido);
    return Devolver(record, leido) && ok;
  } catch (...) {
    Limpiar(record);
    return false;
  }
}

bool GuardarPosicion(TArchivosDiccionario* contexto, bool english, std::int32_t position,
                     const TRegistroPalabra* record) {
  try {
    return contexto != nullptr && record != nullptr &&
           parlino::GuardarPosicion(*contexto, english, position, *record);
  } catch (...) {
    return false;
  }
}

std::int32_t LeerPosiciones(TArchivosDiccionario* contexto, bool english, std::int32_t first,
                            std::int32_t count, std::uint8_t** block) {
  if (block == nullptr) return 0;
  *block = nullptr;
  try {
    if (contexto == nullptr) return 0;
    std::int32_t leidos = 0;
    *block = parlino::LeerBloqueDePosiciones(*contexto, english, first, count, leidos);
    return *block != nullptr ? leidos : 0;
  } catch (...) {
    *block = nullptr;
    return 0;
  }
}

void TerminarPosiciones(std::uint8_t* block) {
  try {
    parlino::LiberarBloqueDePosiciones(block);
  } catch (...) {
  }
}

void ObtenerRegistroDePosiciones(TArchivosDiccionario* contexto, bool english,
                                 const std::uint8_t* block, std::int32_t position,
                                 std::int32_t first, std::int32_t count,
                                 TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    if (contexto != nullptr) {
      parlino::ObtenerRegistroDePosiciones(*contexto, english, block, position, first, count,
                                           leido);
    }
    Devolver(record, leido);
  } catch (...) {
    Limpiar(record);
  }
}

bool LeerPosicionDeAgregadas(TArchivosDiccionario* contexto, bool english, std::int32_t n,
                             TRegistroPalabra** record) {
  try {
    TRegistroPalabra leido;
    const bool ok =
        contexto != nullptr && parlino::LeerPosicionDeAgregadas(*contexto, english, n, leido);
    return Devolver(record, leido) && ok;
  } catch (...) {
    Limpiar(record);
    return false;
  }
}

bool Rango(TArchivosDiccionario* contexto, const char* word, bool english, bool prefix,
           std::int32_t* first, std::int32_t* last) {
  std::int32_t primera = 1;
  std::int32_t ultima = 1;
  bool ok = false;
  try {
    ok = contexto != nullptr &&
         parlino::Rango(*contexto, Texto(word), english, prefix, primera, ultima);
  } catch (...) {
    ok = false;
  }
  if (!ok) primera = ultima = 1;
  if (first != nullptr) *first = primera;
  if (last != nullptr) *last = ultima;
  return ok;
}

bool ObtenerRegistroAuxiliar(TArchivosDiccionario* contexto, std::int32_t n,
                             std::uint8_t* record41) {
  try {
    if (contexto == nullptr || record41 == nullptr) return false;
    std::array<std::uint8_t, parlino::kBytesRegistroAuxiliar> leido{};
    if (!parlino::ObtenerRegistroAuxiliar(*contexto, n, leido)) return false;
    std::memcpy(record41, leido.data(), leido.size());
    return true;
  } catch (...) {
    return false;
  }
}

// --- Searches ----------------------------------------------------------------

TDLLList* BuscarPalabra(TArchivosDiccionario* contexto, bool english, const char* word,
                        bool prefijo, bool todasLasEntradas, std::int32_t tipoDeFiltro,
                        bool agregadasPrimero, bool binaria, TControlDeBusqueda* control,
                        const TSearchOptions* restrictions, std::int32_t maximo) {
  try {
    if (contexto == nullptr) return ListaVacia(true);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(true);
    TControlDeBusqueda propio;
    const OpcionesDeBusqueda opciones{
        english, prefijo, todasLasEntradas, tipoDeFiltro, agregadasPrimero, binaria, maximo};
    return parlino::BuscarPalabra(*contexto, Texto(word), opciones,
                                  control != nullptr ? *control : propio,
                                  Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(true);
  }
}

TDLLList* BuscBin(TArchivosDiccionario* contexto, bool english, const char* word,
                  std::int32_t first, std::int32_t last, bool prefijo, bool todasLasEntradas,
                  std::int32_t tipoDeFiltro, bool binaria, TControlDeBusqueda* control,
                  const TSearchOptions* restrictions, std::int32_t maximo) {
  const bool ordenada = !prefijo || binaria;
  try {
    if (contexto == nullptr) return ListaVacia(ordenada);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(ordenada);
    TControlDeBusqueda propio;
    const OpcionesDeBusqueda opciones{english, prefijo, todasLasEntradas, tipoDeFiltro, false,
                                      binaria, maximo};
    return parlino::BuscBin(*contexto, Texto(word), first, last, opciones,
                            control != nullptr ? *control : propio, Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(ordenada);
  }
}

TDLLList* BuscBinDesde(TArchivosDiccionario* contexto, bool english, const char* word,
                       std::int32_t start, bool prefijo, std::int32_t tipoDeFiltro,
                       bool withUserEntries, bool binaria, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return nullptr;
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return nullptr;
    const OpcionesDeBusqueda opciones{english, prefijo, true, tipoDeFiltro, false, binaria, -1};
    return parlino::BuscBinDesde(*contexto, Texto(word), start, opciones, withUserEntries,
                                 Restricciones(restrictions))
        .release();
  } catch (...) {
    return nullptr;
  }
}

TDLLList* BuscSeqDesde(TArchivosDiccionario* contexto, bool english, const char* word,
                       std::int32_t start, std::int32_t count, bool prefijo,
                       std::int32_t tipoDeFiltro, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return ListaVacia(!prefijo);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(!prefijo);
    const OpcionesDeBusqueda opciones{english, prefijo, true, tipoDeFiltro, false, false, -1};
    return parlino::BuscSeqDesde(*contexto, Texto(word), start, count, opciones,
                                 Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(!prefijo);
  }
}

bool ExistePalabra(TArchivosDiccionario* contexto, const char* word, bool english,
                   std::uint8_t partOfSpeech, bool agregadasPrimero,
                   const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr) return false;
    const GuardaDeBusqueda guarda(*contexto);
    return guarda.Concedida() &&
           parlino::ExistePalabra(*contexto, Texto(word), english, partOfSpeech, agregadasPrimero,
                                  Restricciones(restrictions));
  } catch (...) {
    return false;
  }
}

TDLLList* BusquedaMultiple(TArchivosDiccionario* contexto, bool english,
                           const std::vector<std::string>* words, std::int32_t tipoDeFiltro,
                           TControlDeBusqueda* control, const TSearchOptions* restrictions) {
  try {
    if (contexto == nullptr || words == nullptr) return ListaVacia(false);
    const GuardaDeBusqueda guarda(*contexto);
    if (!guarda.Concedida()) return ListaVacia(false);
    TControlDeBusqueda propio;
    return parlino::BusquedaMultiple(*contexto, english, *words, tipoDeFiltro,
                                     control != nullptr ? *control : propio,
                                     Restricciones(restrictions))
        .release();
  } catch (...) {
    return ListaVacia(false);
  }
}

bool ObtenerCombosDePalabra(TArchivosDiccionario* contexto, std::int32_t n, char* word1,
                            char* word2, bool* flagA, bool* flagB) {
  try {
    if (contexto == nullptr || word1 == nullptr || word2 == nullptr || flagA == nullptr ||
        flagB == nullptr) {
      return false;
    }
    return parlino::ObtenerCombosDePalabra(*contexto, n,
                                           std::span<char, parlino::kBytesPalabraDeCombinacion>(
                                               word1, parlino::kBytesPalabraDeCombinacion),
                                           std::span<char, parlino::kBytesPalabraDeCombinacion>(
                                               word2, parlino::kBytesPalabraDeCombinacion),
                                           *flagA, *flagB);
  } catch (...) {
    return false;
  }
}

// --- Result lists ------------------------------------------------------------

TDLLList* CrearListaDeBusqueda(std::uint8_t sortKey, bool noCount, bool integerItems,
                               bool noDuplicates) {
  try {
    return new TDLLList(sortKey, noCount, integerItems, noDuplicates);
  } catch (...) {
    return nullptr;
  }
}

void ModificarListaDeBusqueda(TDLLList* list, std::uint8_t sortKey, bool noCount,
                              bool noDuplicates) {
  if (list == nullptr) return;
  list->SortKey = sortKey;
  list->Sorted = sortKey == 1;
  list->CountRepeats = !noCount;
  list->AllowDuplicates = !noDuplicates;
}

bool TerminarBusqueda(TDLLList** list) {
  if (list == nullptr) return true;
  TDLLList* lista = *list;
  *list = nullptr;
  try {
    delete lista;
    return true;
  } catch (...) {
    return false;
  }
}

// --- Restrictions ------------------------------------------------------------

void PonerRestriccionesDefault(TSearchOptions* restrictions) {
  if (restrictions != nullptr) parlino::PonerRestriccionesDefault(*restrictions);
}

void PonerWildCard(const char* contain, const char* finishWith, TSearchOptions* restrictions) {
  if (restrictions == nullptr) return;
  if (contain == nullptr || finishWith == nullptr) {
    parlino::PonerWildCard("", "", *restrictions);
    return;
  }
  parlino::PonerWildCard(contain, finishWith, *restrictions);
}

bool HayRestricciones(const TSearchOptions* restrictions) {
  return restrictions != nullptr && parlino::HayRestricciones(*restrictions);
}

bool CategoriaPermitidaEnDiccionariosInstalados(bool, const TRegistroPalabra* record,
                                                const TArchivosDiccionario* contexto) {
  return record != nullptr && contexto != nullptr &&
         parlino::CategoriaPermitidaEnDiccionariosInstalados(*contexto, *record);
}

bool FiltrarWild(TArchivosDiccionario* contexto, bool english, TRegistroPalabra* record,
                 const TSearchOptions* restrictions) {
  try {
    return contexto != nullptr && record != nullptr &&
           parlino::FiltrarWild(*contexto, english, *record, Restricciones(restrictions));
  } catch (...) {
    return false;
  }
}

// --- Database information ----------------------------------------------------

void CrearArchivoInformacionBaseDeDatos(const char* folder, const TInformacionBaseDeDatos* info) {
  try {
    if (folder != nullptr && info != nullptr) {
      parlino::CrearArchivoInformacionBaseDeDatos(folder, *info);
    }
  } catch (...) {
  }
}

bool ObtenerInformacionBaseDeDatos(const char* folder, TInformacionBaseDeDatos* info) {
  try {
    return folder != nullptr && info != nullptr &&
           parlino::ObtenerInformacionBaseDeDatos(folder, *info);
  } catch (...) {
    return false;
  }
}

bool CheckSumsCoinciden(const char* folder, const TInformacionBaseDeDatos* info) {
  try {
    return folder != nullptr && info != nullptr && parlino::CheckSumsCoinciden(folder, *info);
  } catch (...) {
    return false;
  }
}

void GetNumberOfEntriesFromDictionary(const TInformacionBaseDeDatos* info, std::int32_t product,
                                      std::int32_t* count2, std::int32_t* count1) {
  std::int32_t segunda = 0;
  std::int32_t primera = 0;
  if (info != nullptr) parlino::GetNumberOfEntriesFromDictionary(*info, product, segunda, primera);
  if (count2 != nullptr) *count2 = segunda;
  if (count1 != nullptr) *count1 = primera;
}

}  // extern "C"
