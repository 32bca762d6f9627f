#include "qtxpro/engine/spanish_english/transfer/PipelineSteps.h"

#include <algorithm>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/ClockTimes.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

bool EstaDentroDe(const TNodoEsp* nodo, const TNodoEsp* arbol) {
  for (; nodo != nullptr; nodo = nodo->Padre) {
    if (nodo == arbol) return true;
  }
  return false;
}

// The hidden head an article got for the noun a segment set apart: a
// noun without a word of its own at the article's word, right after it.
TNodoEsp* NucleoDeTramo(TNodoEsp* n, int32_t articulo) {
  const TNodoEsp* previo = nullptr;
  for (; n != nullptr; previo = n, n = n->Siguiente) {
    if (n->Tipo == nodo::kSustantivo && n->Insertado != 0 && n->Oculto != 0 && n->LecturaElegida == 255 &&
        n->PrimeraPalabra == articulo && previo != nullptr && previo->Tipo == nodo::kArticulo &&
        previo->PrimeraPalabra == articulo) {
      return n;
    }
    if (TNodoEsp* x = NucleoDeTramo(n->PrimerHijo, articulo)) return x;
  }
  return nullptr;
}

}  // namespace

void AnalizarOracionEspanola(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, bool) {
  if (estado == nullptr) return;
  // The state owns every tree and the alignment whatever the caller says:
  // freeing them here is a no-op on a fresh state and keeps a re-parse
  // from leaking the previous ones, which the reset below forgets.
  LiberarListaDeNodos(estado, estado->ArbolDeAnalisis);
  LiberarListaDeNodos(estado, estado->ArbolDeTransferencia);
  LiberarAlineacion(estado->Alineacion);
  ReiniciarRegGlobalEsp(estado, 1);
  CrearTablasDeMemo(estado);
  try {
    ConstruirArbolDeAnalisis(contexto, estado, 0, estado->ArbolDeAnalisis, 0, 0);
  } catch (...) {
    LiberarTablasDeMemo(estado);
    throw;
  }
  LiberarTablasDeMemo(estado);
  ConfirmarErrorDeArticulo(estado);
  estado->PalabrasAnalizadas += ContarPalabrasDeNodo(estado->ArbolDeAnalisis);
}

void TransferirIngles(TArchivosDiccionario* contexto, TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  LiberarListaDeNodos(estado, estado->ArbolDeTransferencia);
  CopiarArbol(estado, estado->ArbolDeAnalisis, estado->ArbolDeTransferencia, true, nullptr);
  PrepararVerbosParaTransferencia(estado, estado->ArbolDeTransferencia);
  DecirDeQueAnteClausula(estado, estado->ArbolDeTransferencia);
  TransferirArbol(contexto, estado, estado->ArbolDeTransferencia, estado->ArbolDeTransferencia);
  DecirRelativasTrasComa(estado, estado->ArbolDeTransferencia);
  RestaurarSegmentos(estado);
  DecirHorasDelReloj(estado);
  DecirMuchoTiempoDesdeHace(estado);
  LiberarAlineacion(estado->Alineacion);
}

TRangosDeAlineacion* TransferirYGenerarIngles(TArchivosDiccionario* contexto,
                                              TRegGlobalEsp* estado) {
  if (estado == nullptr) return nullptr;
  TransferirIngles(contexto, estado);
  estado->Alineacion = ArmarSalidaYAlineacion(contexto, estado);
  return estado->Alineacion;
}

void PrepararVerbosParaTransferencia(TRegGlobalEsp* estado, TNodoEsp* nodo) {
  for (TNodoEsp* n = nodo; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kVerbo) {
      n->SujetoUno = 0;
      n->SujetoThere = 0;
      n->PronombreSujeto = n->PersonaVerbo;
      n->CliticoPendiente = 0;
    }
    // ObjetoAntecedente and Anexo3 keep their verbs as the parse left them.
    for (TNodoEsp* lista : {n->PrimerHijo, n->ContextoVerbal, n->Anexo2, n->SujetoAntecedente,
                            n->Anexo}) {
      PrepararVerbosParaTransferencia(estado, lista);
    }
  }
}

void RestaurarSegmentos(TRegGlobalEsp* estado) {
  if (estado == nullptr) return;
  TNodoEsp* raiz = estado->ArbolDeTransferencia;
  if (raiz == nullptr || raiz->Tipo != nodo::kRaiz) return;
  TNodoEsp* mover = raiz->PrimerHijo;
  while (mover != nullptr && mover->Tipo != nodo::kSegmento) mover = mover->Siguiente;
  const int32_t tramos = std::min<int32_t>(estado->NumeroDeTramos, kMaxTramosEsp);
  for (int32_t t = 0; t < tramos && mover != nullptr; ++t) {
    const int32_t w = PalabraDeTramo(estado, estado->Tramos[t]);
    if (w < 0) continue;
    // A segment that holds an article's noun goes back beside its article,
    // wherever the English order took the phrase; any other before the word
    // it stood at.
    TNodoEsp* hallado = NucleoDeTramo(raiz->PrimerHijo, w - 1);
    if (hallado == nullptr) {
      hallado = BuscarNodoDeUnaPalabra(raiz, w);
      while (hallado != nullptr && hallado->Padre != nullptr &&
             hallado->Padre->Tipo != nodo::kRaiz && hallado->Padre->PrimeraPalabra == w) {
        hallado = hallado->Padre;
      }
    }
    TNodoEsp* siguiente = mover->Siguiente;
    // A node inside the segment itself is no place to put the segment.
    if (hallado != nullptr && hallado->Padre != nullptr && hallado != mover &&
        hallado->Tipo != nodo::kSegmento && !EstaDentroDe(hallado, mover)) {
      DesligarNodo(estado, mover);
      InsertarNodoAntes(estado, mover, hallado);
    }
    mover = siguiente;
  }
}

}  // namespace parlino
