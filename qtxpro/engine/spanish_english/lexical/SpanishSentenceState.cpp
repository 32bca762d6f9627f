#include "qtxpro/engine/core/SpanishSentenceState.h"

#include <atomic>
#include <cstring>
#include <new>

#include "common/BloqueReutilizable.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

TAdmMem::TAdmMem() {
  for (TColeccion& lista : Listas) lista.Crear(0, 1);
}

TAdmMem* CrearAdmMem() { return new (std::nothrow) TAdmMem(); }

void DestruirAdmMem(TAdmMem*& adm) {
  delete adm;
  adm = nullptr;
}

int32_t RegistrarEnAdmMem(TAdmMem*, void*, uint8_t) { return -1; }

void LiberarDeAdmMem(TAdmMem*, void*, uint8_t) {}

void QuitarDeAdmMem(TAdmMem* adm, int32_t indice, uint8_t lista) {
  if (adm == nullptr || lista >= adm->Listas.size()) return;
  TColeccion& l = adm->Listas[lista];
  if (indice >= 0 && indice < l.Count) l.BorrarEn(static_cast<uint16_t>(indice));
}

namespace {

// A reused state keeps its blocks: a reset assigns a new state's value, so
// the candidate expressions' texts (kept at their first size when the state
// goes) and the lists kept for a parse keep theirs.
using EstadosReutilizables = BloqueReutilizable<TRegGlobalEsp, Reinicio::Asignando>;

}  // namespace

TRegGlobalEsp* CrearRegGlobalEsp(uint8_t palabrasDeUsuarioPrimero) {
  auto* estado = EstadosReutilizables::Crear();
  if (estado == nullptr) return nullptr;
  estado->TraduccionesDeUsuarioPrimero = palabrasDeUsuarioPrimero;
  return estado;
}

namespace {

void OlvidarListasDePredicativos(TRegGlobalEsp* estado) {
  static std::atomic<uint64_t> generaciones{0};
  for (TListaDePredicativosRecordada& r : estado->ListasDePredicativos) LiberarListaDeNodos(estado, r.Lista);
  estado->ListasDePredicativos.clear();
  estado->GeneracionDeListas = generaciones.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

void CrearTablasDeMemo(TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  for (std::size_t k = 0; k < estado->Memos.size(); ++k) {
    const bool sinTabla = ((estado->TiposDeMemoSinTabla >> (k + 1)) & 1) != 0;
    estado->Memos[k] = sinTabla ? nullptr : CrearTablaMemo();
  }
  estado->ExpresionesConservadas.clear();
  OlvidarListasDePredicativos(estado);
}

void LiberarTablasDeMemo(TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  for (TColeccion*& memo : estado->Memos) LiberarTablaMemo(estado, memo);
  LiberarCacheDeFrases(estado->CacheDeFrases);
  estado->ExpresionesConservadas.clear();
  OlvidarListasDePredicativos(estado);
}

namespace {

// Everything LiberarContenidoRegGlobalEsp frees but the expression texts.
void LiberarContenidoSalvoTextos(TRegGlobalEsp* estado) {
  if (TColeccion* tabla = estado->TablaOriginal) {
    for (int32_t p = 0; p < tabla->Count; ++p) {
      auto* lecturas = static_cast<TColeccion*>(tabla->ObtenerEn(static_cast<uint16_t>(p)));
      LiberarLecturasDeColeccion(lecturas);
      delete lecturas;
    }
    delete tabla;
    estado->TablaOriginal = nullptr;
  }
  // The current table's entries are the original table's collections, freed
  // above; only its own array goes here.
  delete estado->TablaActual;
  estado->TablaActual = nullptr;
  LiberarListaDeNodos(estado, estado->ArbolDeAnalisis);
  LiberarListaDeNodos(estado, estado->ArbolDeTransferencia);
  estado->ArbolDeAnalisis = nullptr;
  estado->ArbolDeTransferencia = nullptr;
  LiberarAlineacion(estado->Alineacion);
  estado->Alineacion = nullptr;
  // The phrase cache is kept from one expression search to the next, also
  // outside a parse (the transfer searches too), and nothing after the
  // last parse frees it.
  LiberarCacheDeFrases(estado->CacheDeFrases);
  DestruirAdmMem(estado->AdmMem);
}

}  // namespace

void LiberarContenidoRegGlobalEsp(TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  LiberarContenidoSalvoTextos(estado);
  for (int32_t i = 1; i <= kMaxExpresionesCandidatas; ++i) {
    estado->Expresiones[i].TextoIngles.Done();
    estado->Expresiones[i].TextoEspanol.Done();
  }
}

void LiberarRegGlobalEsp(TRegGlobalEsp*& estado, uint8_t liberarTextos) {
  if (estado == nullptr) return;
  // The expression texts go with the state itself, or stay with it for its
  // next use.
  if (liberarTextos != 0) LiberarContenidoSalvoTextos(estado);
  OlvidarListasDePredicativos(estado);
  // An administrator made by a reset is freed with the record even when the
  // contents were freed before or never filled.
  DestruirAdmMem(estado->AdmMem);
  EstadosReutilizables::Destruir(estado);
  estado = nullptr;
}

void ReiniciarRegGlobalEsp(TRegGlobalEsp* estado, uint8_t modo) {
  if (estado == nullptr) return;
  estado->CodigoDeError = 0;
  estado->MensajeDeError.clear();
  estado->PalabraDeError = -1;
  estado->PalabrasAnalizadas = 0;
  estado->ClausulasConstruidas = 0;
  estado->AciertosDeMemoDeClausula = 0;
  estado->FallosDeMemoDeClausula = 0;
  estado->AciertosDeMemo.fill(0);
  estado->ArbolDeTransferencia = nullptr;
  estado->Alineacion = nullptr;
  if (modo > 1) return;
  if (modo == 0) {
    DestruirAdmMem(estado->AdmMem);
    estado->AdmMem = CrearAdmMem();
  }
  // A new candidate's value, assigned so that each text keeps its block.
  static const TExpresionCandidataEsp kExpresionNueva{};
  for (int32_t i = 1; i <= kMaxExpresionesCandidatas; ++i) {
    TExpresionCandidataEsp& e = estado->Expresiones[i];
    if (modo == 1) {
      e = kExpresionNueva;
    } else {
      e.TextoIngles.Init(1, 1);
      e.TextoEspanol.Init(1, 1);
    }
  }
  for (int32_t p = -1; p <= kUltimaPalabra; ++p) {
    if (modo == 0) {
      estado->LecturaElegida[p] = 255;
      estado->LetraElegida[p] = 'X';
    } else if (estado->LetraElegida[p] != 'X') {
      if (estado->LecturaElegida[p] == 250) {
        estado->LetraElegida[p] = 'X';
      } else if (estado->LecturaElegida[p] == 245) {
        estado->LecturaElegida[p] = 250;
      }
    }
  }
}

void PonerNumeroEnLecturas(TColeccion* lecturas, const char* texto) {
  if (texto == nullptr) texto = "";
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr) continue;
    const bool cardinal = l->ParteDeOracion == PartOfSpeech::Adjective && l->Subcategoria == 8;
    const bool numeral = l->ParteDeOracion == PartOfSpeech::Pronoun && l->Subcategoria == 5;
    if (!cardinal && !numeral) continue;
    l->FormaInglesa.AssignPChar(texto);
    if (l->NumeroDeForma == 0) {
      l->NumeroDeForma = l->FormaInglesa.CompareTextAnyApostrophe("one ") == 0 ? 1 : 2;
    }
  }
}

void PonerFechaEnLecturas(TColeccion* lecturas, const char* texto) {
  if (texto == nullptr) texto = "";
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr) continue;
    l->FormaInglesa.AssignPChar(texto);
    l->GeneroDeForma = 1;
    l->NumeroDeForma = 1;
    l->RasgoDeSubcategoria = 3;
    l->MarcaDeTiempo = 1;
  }
}

}  // namespace parlino
