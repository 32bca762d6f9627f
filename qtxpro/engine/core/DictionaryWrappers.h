// The engine's access to the dictionary library: every result list of the
// library is copied into a list the engine owns and handed back at once, so
// each list is freed by the module that made it. The small dictionary tests
// of the English rules are built on these wrappers.
#pragma once

#include <cstdint>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/base/GrammarTexts.h"
#include "qtxpro/engine/core/EngineTypes.h"

namespace parlino {

// The `tipoDeFiltro` of BuscarPalabraLista that keeps verb entries only.
inline constexpr int32_t kFiltroDeVerbos = 2;

// Lookup of a headword in one language (`ingles` 1 English, 0 Spanish); a
// one-character word searched with `prefijo` is searched as that character
// and a blank. The caller releases the list with TerminarListaDeBusqueda.
TDLLList* BuscarPalabraLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                             uint8_t prefijo, int32_t tipoDeFiltro, uint8_t agregadasPrimero);
// The English word record at the 1-based position; false (record zeroed)
// when there is none, the library is not bound or the record has no headword.
bool LeerEntradaInglesa(TArchivosDiccionario* contexto, int32_t posicion, TRegistroPalabra& registro);
// Sequential scan of at most `cantidad` headwords from `inicio`.
TDLLList* BuscSeqDesdeLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                            int32_t inicio, int32_t cantidad, uint8_t prefijo,
                            int32_t tipoDeFiltro);
// Binary search near `inicio`; with `conAgregadas` further matching entries
// join the list.
TDLLList* BuscBinDesdeLista(TArchivosDiccionario* contexto, uint8_t ingles, const char* palabra,
                            int32_t inicio, uint8_t prefijo, int32_t tipoDeFiltro,
                            uint8_t conAgregadas);
// Releases an engine-owned list and sets the variable to null; nothing for
// null.
void TerminarListaDeBusqueda(TDLLList*& lista);
// Whether the word has an entry (of part of speech `parteDeLaOracion`, any
// for 255). `indicador` is always set to 0.
bool ExistePalabraEnDiccionario(TArchivosDiccionario* contexto, const char* palabra, uint8_t ingles,
                                uint8_t parteDeLaOracion, uint8_t& indicador,
                                uint8_t agregadasPrimero);
// The word can be read as something other than a verb.
bool AdmiteLecturaNoVerbal(TArchivosDiccionario* contexto, const char* palabra, TDLLList* lista,
                           uint8_t sinBusqueda);
// A hyphenated verb entry starts with the word (also without -ing or -ed).
bool EsInicioDeVerboConGuion(TArchivosDiccionario* contexto, char* palabra);
// An English noun entry of the word has a plural first translation.
bool TieneSustantivoConTraduccionPlural(TArchivosDiccionario* contexto, const char* palabra);

// Calls `f` for each record of an engine list until it answers true.
template <typename F>
bool AlgunRegistro(const TDLLList* lista, F&& f) {
  if (lista == nullptr || !lista->RecordItems()) return false;
  for (int32_t k = 0; k < lista->Count(); ++k) {
    TRegistroPalabra registro;
    if (lista->GetRecord(k, registro) && f(registro)) return true;
  }
  return false;
}

// An engine list that is freed at the end of the scope.
struct ListaDeBusqueda {
  TDLLList* lista;
  explicit ListaDeBusqueda(TDLLList* l) : lista(l) {}
  ~ListaDeBusqueda() { TerminarListaDeBusqueda(lista); }
  ListaDeBusqueda(const ListaDeBusqueda&) = delete;
  ListaDeBusqueda& operator=(const ListaDeBusqueda&) = delete;
};

}  // namespace parlino
