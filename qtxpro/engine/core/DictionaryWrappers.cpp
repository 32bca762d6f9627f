#include "qtxpro/engine/core/DictionaryWrappers.h"

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/engine/core/DictionaryMemo.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/WordFormation.h"

namespace parlino {
namespace {

// The word as the library is asked for it: a one-character word searched as
// a prefix is that character and a blank.
std::string PalabraDeBusqueda(const char* palabra, uint8_t prefijo) {
  std::string texto = palabra == nullptr ? "" : palabra;
  if (prefijo != 0 && texto.size() == 1) texto += ' ';
  return texto;
}

TDLLList* ListaVacia() { return new TDLLList(0, true, false, false); }

// Copies the library's list item by item into a new engine list (unsorted,
// no counting, duplicates allowed) and hands the library's list back at once.
TDLLList* CopiarYDevolver(TDLLList* deLaBiblioteca) {
  if (deLaBiblioteca == nullptr) return ListaVacia();
  std::unique_ptr<TDLLList> copia;
  try {
    copia = std::make_unique<TDLLList>(0, true, !deLaBiblioteca->RecordItems(), false);
    copia->AgregarTodos(*deLaBiblioteca);
  } catch (...) {
    if (DictionaryLibrary.TerminarBusqueda != nullptr)
      DictionaryLibrary.TerminarBusqueda(&deLaBiblioteca);
    throw;
  }
  if (DictionaryLibrary.TerminarBusqueda != nullptr)
    DictionaryLibrary.TerminarBusqueda(&deLaBiblioteca);
  return copia.release();
}

// The lists of one kind of search, remembered per thread for the dictionary
// they were read from, and the routine bound when they were read.
struct TBusquedasRecordadas {
  TRecuerdosDeDiccionario<std::string, std::shared_ptr<const TDLLList>> listas{4096};
  const void* rutina = nullptr;
};

// The engine's copy of what `buscar()` gives the library's routine for
// `texto` with the arguments `numeros`, a copy of the list remembered for
// them when there is one. The lexical pass and the rules look the same words
// up again and again, and the library's own cache still costs a search guard
// and two list copies. An empty word scans the whole file, and a search
// refused while another runs on the context is no answer to keep.
template <typename Rutina, typename Buscar>
TDLLList* Recordada(TBusquedasRecordadas& recordadas, Rutina rutina, TArchivosDiccionario* contexto,
                    std::initializer_list<int32_t> numeros, const std::string& texto,
                    const Buscar& buscar) {
  if (texto.empty() || contexto->BusquedaEnCurso) return CopiarYDevolver(buscar());
  auto* respuestas = recordadas.listas.AlDia(contexto);
  if (respuestas == nullptr) return CopiarYDevolver(buscar());
  // A stand-in bound for the library's routine for a while answers for
  // itself: what the other one gave is dropped.
  const auto ligada = reinterpret_cast<const void*>(rutina);
  if (recordadas.rutina != ligada) {
    respuestas->clear();
    recordadas.rutina = ligada;
  }
  // A small number takes one byte, another a mark and its four: the key of
  // a short word stays short enough to need no allocation.
  std::string clave;
  for (const int32_t n : numeros) {
    if (n >= 0 && n < 255) {
      clave += static_cast<char>(n);
    } else {
      clave += '\xff';
      clave.append(reinterpret_cast<const char*>(&n), sizeof n);
    }
  }
  clave += texto;
  if (const auto hallada = respuestas->find(clave); hallada != respuestas->end()) {
    return new TDLLList(*hallada->second);
  }
  std::unique_ptr<TDLLList> lista(CopiarYDevolver(buscar()));
  recordadas.listas.Guardar(*respuestas, std::move(clave), std::make_shared<const TDLLList>(*lista));
  return lista.release();
}

}  // namespace

bool LeerEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion,
                        TRegistroPalabra& registro) {
  registro = TRegistroPalabra{};
  if (contexto == nullptr || posicion <= 0 || DictionaryLibrary.LeerPosicion == nullptr) {
    return false;
  }
  TRegistroPalabra* destino = &registro;
  return DictionaryLibrary.LeerPosicion(contexto, true, posicion, &destino) &&
         registro.Palabra[0] != '\0';
}

TDLLList* BuscarPalabraLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                             uint8_t prefijo, int32_t tipoDeFiltro, uint8_t agregadasPrimero) {
  // The lists are remembered here: the library is asked not to keep them
  // too, which would cost it a copy of each and push out what the rest of
  // the program asks it for.
  const auto buscar = DictionaryLibrary.BuscarPalabraSinRecordar;
  if (contexto == nullptr || buscar == nullptr) return ListaVacia();
  const std::string texto = PalabraDeBusqueda(palabra, prefijo);
  thread_local TBusquedasRecordadas recordadas;
  return Recordada(recordadas, buscar, contexto, {ingles, prefijo, tipoDeFiltro, agregadasPrimero},
                   texto, [&] {
                     return buscar(contexto, ingles != 0, texto.c_str(), prefijo != 0, true,
                                   tipoDeFiltro, agregadasPrimero != 0, true, nullptr, nullptr, -1);
                   });
}

TDLLList* BuscSeqDesdeLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                            int32_t inicio, int32_t cantidad, uint8_t prefijo,
                            int32_t tipoDeFiltro) {
  if (contexto == nullptr || DictionaryLibrary.BuscSeqDesde == nullptr) return ListaVacia();
  const std::string texto = PalabraDeBusqueda(palabra, prefijo);
  thread_local TBusquedasRecordadas recordadas;
  return Recordada(recordadas, DictionaryLibrary.BuscSeqDesde, contexto,
                   {ingles, inicio, cantidad, prefijo, tipoDeFiltro}, texto, [&] {
                     return DictionaryLibrary.BuscSeqDesde(contexto, ingles != 0, texto.c_str(),
                                                           inicio, cantidad, prefijo != 0,
                                                           tipoDeFiltro, nullptr);
                   });
}

TDLLList* BuscBinDesdeLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                            int32_t inicio, uint8_t prefijo, int32_t tipoDeFiltro,
                            uint8_t conAgregadas) {
  if (contexto == nullptr || DictionaryLibrary.BuscBinDesde == nullptr) return ListaVacia();
  const std::string texto = PalabraDeBusqueda(palabra, prefijo);
  thread_local TBusquedasRecordadas recordadas;
  return Recordada(recordadas, DictionaryLibrary.BuscBinDesde, contexto,
                   {ingles, inicio, prefijo, tipoDeFiltro, conAgregadas}, texto, [&] {
                     return DictionaryLibrary.BuscBinDesde(contexto, ingles != 0, texto.c_str(),
                                                           inicio, prefijo != 0, tipoDeFiltro,
                                                           conAgregadas != 0, true, nullptr);
                   });
}

void TerminarListaDeBusqueda(TDLLList*& lista) {
  delete lista;
  lista = nullptr;
}

bool ExistePalabraEnDiccionario(TArchivosDiccionario* contexto, const char* palabra, uint8_t ingles,
                                uint8_t parteDeLaOracion, uint8_t& indicador,
                                uint8_t agregadasPrimero) {
  indicador = 0;
  ListaDeBusqueda l(BuscarPalabraLista(contexto, ingles, palabra, 0, 0, agregadasPrimero));
  if (parteDeLaOracion == 255) return l.lista->Count() > 0;
  return AlgunRegistro(
      l.lista, [&](const TRegistroPalabra& r) { return r.ParteDeLaOracion == parteDeLaOracion; });
}

bool AdmiteLecturaNoVerbal(TArchivosDiccionario* contexto, const char* palabra, TDLLList* lista,
                           uint8_t sinBusqueda) {
  const bool conTraduccionNoVerbal = AlgunRegistro(lista, [&](const TRegistroPalabra& r) {
    TRegistroPalabra traduccion;
    return SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion,
                                                  traduccion, 1, 0) &&
           traduccion.Rasgo2 != 5;
  });
  if (conTraduccionNoVerbal) return true;
  if (sinBusqueda == 0) {
    ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, palabra, 0, 0, 0));
    if (AlgunRegistro(
            l.lista, [](const TRegistroPalabra& r) { return r.ParteDeLaOracion != PartOfSpeech::Verb; })) {
      return true;
    }
  }
  if (contexto == nullptr || palabra == nullptr || DictionaryLibrary.Despluralizar == nullptr) {
    return false;
  }
  // The library writes the singular into the caller's buffer, never longer
  // than the word.
  std::string singular(std::strlen(palabra) + kMaxCaracteresPalabra + 1, '\0');
  if (!DictionaryLibrary.Despluralizar(contexto, palabra, singular.data(), true, false, nullptr)) {
    return false;
  }
  uint8_t indicador = 0;
  return ExistePalabraEnDiccionario(contexto, singular.c_str(), 1, PartOfSpeech::Noun, indicador, 0);
}

bool EsInicioDeVerboConGuion(TArchivosDiccionario* contexto, char* palabra) {
  if (palabra == nullptr) return false;
  auto esVerboConGuion = [&](const char* texto) {
    ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, texto, 1, kFiltroDeVerbos, 0));
    return AlgunRegistro(l.lista, [](const TRegistroPalabra& r) {
      return r.ParteDeLaOracion == PartOfSpeech::Verb &&
             ContieneGuion(std::string(TextoDePalabra(r)).c_str());
    });
  };
  if (esVerboConGuion(palabra)) return true;
  const std::size_t largo = std::strlen(palabra);
  if (largo < 4) return false;
  // The word without its -ing, or else without its -ed; the buffer gets its
  // suffix back before the answer.
  for (const char* sufijo : {"ing", "ed"}) {
    const std::size_t n = std::strlen(sufijo);
    if (largo <= n || std::strcmp(palabra + largo - n, sufijo) != 0) continue;
    const char primero = palabra[largo - n];
    palabra[largo - n] = '\0';
    const bool es = esVerboConGuion(palabra);
    palabra[largo - n] = primero;
    return es;
  }
  return false;
}

bool TieneSustantivoConTraduccionPlural(TArchivosDiccionario* contexto, const char* palabra) {
  ListaDeBusqueda l(BuscarPalabraLista(contexto, 1, palabra, 0, 0, 0));
  return AlgunRegistro(l.lista, [&](const TRegistroPalabra& r) {
    if (r.ParteDeLaOracion != PartOfSpeech::Noun) return false;
    TRegistroPalabra traduccion;
    return SacarPrimeraTraduccionDeEntradaInglesa(contexto, r.Posicion, r.ParteDeLaOracion,
                                                  traduccion, 1, 0) &&
           traduccion.Numero == 2;
  });
}

}  // namespace parlino
