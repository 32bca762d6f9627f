/*
 * Builds, summarizes and frees the context a recognizer is called in. A pair owns whole copies of
 * its two nodes, so it must be released through the function here and not by a bare delete. A
 * summary holds only numbers copied out of the nodes, so it stays valid after the tree changes.
 * Node 1 is reduced to its chosen reading and node 2 to its agreement fields.
 */
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

void ResumirNodoDeLectura(TRegGlobalEsp* estado, const TNodoEsp* nodo, ResumenDeNodo& resumen) {
  // The reset comes before the null test, so a reused summary loses its old values and two absent
  // nodes compare equal.
  resumen = ResumenDeNodo();
  if (nodo == nullptr) return;
  const int32_t palabra = nodo->PrimeraPalabra;
  const int32_t lectura = nodo->LecturaElegida;
  resumen.Presente = 1;
  resumen.PalabraReferencia = nodo->PalabraReferencia;
  resumen.PrimeraPalabra = palabra;
  resumen.Lectura = nodo->LecturaElegida;
  // Every memo signature is summarized: the reading is looked up once for
  // its three fields (all 0 without one).
  if (const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura)) {
    resumen.Subcategoria = l->Subcategoria;
    resumen.PrimerRasgo = l->PrimerRasgo;
    resumen.GeneroDeEntrada = l->Genero;
  }
}

void ResumirPersonaGeneroYTipo(const TNodoEsp* nodo, ResumenPersonal& resumen) {
  resumen = ResumenPersonal();
  if (nodo == nullptr) return;
  resumen.Presente = 1;
  resumen.Persona = nodo->Persona;
  resumen.Genero = nodo->Genero;
  resumen.TipoSemantico = nodo->TipoSemantico;
}

TParDeContexto* CrearParDeContexto(TRegGlobalEsp* estado, const TNodoEsp* nodo1,
                                   const TNodoEsp* nodo2, uint8_t valor1, uint8_t valor2) {
  auto* par = new TParDeContexto();
  try {
    CopiarArbol(estado, nodo1, par->Contexto1, false, nullptr);
    CopiarArbol(estado, nodo2, par->Contexto2, false, nullptr);
  } catch (...) {
    // The second copy can throw when the first is already complete; releasing the pair here frees
    // that copy too before the exception goes on.
    LiberarParDeContexto(estado, par);
    throw;
  }
  par->Valor1 = valor1;
  par->Valor2 = valor2;
  return par;
}

TResumenDeContexto* CrearResumenDeContexto(TRegGlobalEsp* estado, const TNodoEsp* nodo1,
                                           const TNodoEsp* nodo2, uint8_t valor1, uint8_t valor2) {
  auto* r = new TResumenDeContexto();
  ResumirNodoDeLectura(estado, nodo1, r->Resumen1);
  ResumirPersonaGeneroYTipo(nodo2, r->Resumen2);
  r->Valor1 = valor1;
  r->Valor2 = valor2;
  return r;
}

void LiberarParDeContexto(TRegGlobalEsp* estado, TParDeContexto*& par) {
  if (par == nullptr) return;
  LiberarListaDeNodos(estado, par->Contexto1);
  LiberarListaDeNodos(estado, par->Contexto2);
  delete par;
  par = nullptr;
}

}  // namespace parlino
