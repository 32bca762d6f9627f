/*
 * Recognizes a stretch opened by a mark, and handles "cualquiera que" and "cualquier cosa que"
 * when a single reading holds the whole phrase. The marked stretch is parsed by a nested run of
 * the parser driver, whose children are then moved under a segment node. For the two phrases, a
 * pair of text tests feeds the person, gender and semantic queries, and the group builder takes
 * its agreement from those queries.
 */
#include "qtxpro/engine/spanish_in/parser/RelativeWordClausesAttachedConstructions.h"

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_in/parser/ParserDriver.h"
#include "qtxpro/engine/spanish_in/parser/WordNodes.h"

namespace parlino {

// TODO(ReconocerClausulaNoPersonal): not built yet; answers "nothing decided".
bool ReconocerClausulaNoPersonal(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TNodoEsp*, int32_t,
                                 uint8_t&, int32_t, TNodoEsp*&, TArchivosDiccionario*) {
  return {};
}

// TODO(ReconocerClausulaRelativa): not built yet; answers "nothing decided".
bool ReconocerClausulaRelativa(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, uint8_t, int32_t,
                               int32_t, TNodoEsp*& nodo, const char*, uint8_t, int32_t, TNodoEsp*,
                               TNodoEsp*) {
  nodo = nullptr;
  return false;
}

// TODO(ReconocerInciso): not built yet; answers "nothing decided".
bool ReconocerInciso(TArchivosDiccionario*, TRegGlobalEsp*, int32_t, TArchivosDiccionario*,
                     TNodoEsp*&) {
  return {};
}

bool ReconocerSegmentoEntreSignos(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                  int32_t posicion, int32_t nivel, TNodoEsp*& nodo) {
  nodo = nullptr;
  const uint8_t apertura = ObtenerAperturaDeParentesis(estado, posicion);
  // Zero means that no opening mark stands here; any other value is handed to the nested parse.
  if (apertura == 0) return false;
  TNodoEsp* interior = nullptr;
  // Parsing starts one word past the mark. Nothing has been created yet, so a failure leaves nodo
  // nil.
  if (!ConstruirArbolDeAnalisis(contexto, estado, posicion + 1, interior, apertura, nivel)) {
    return false;
  }
  nodo = CrearNodo(estado, nodo::kSegmento, 0);
  nodo->PrimeraPalabra = posicion;
  TNodoEsp* signo = CrearNodo(estado, nodo::kSustantivo, 0);
  signo->PrimeraPalabra = signo->UltimaPalabra = posicion;
  signo->LecturaElegida = 0;
  // The mark goes in before the inner children are copied, which keeps it the first child.
  AgregarHijo(nodo, signo);
  CopiarHijosANodo(estado, interior, nodo);
  // The end has to be read before interior is released on the next line.
  nodo->UltimaPalabra = interior->UltimaPalabra;
  LiberarListaDeNodos(estado, interior);
  return true;
}

namespace {

// The whole Spanish form must match, so a reading of "cualquier" alone does not count. A missing
// reading answers false.
bool EsCosaQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe("cualquier cosa que") == 0;
}

bool EsPersonaQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, w, r);
  return l != nullptr && l->FormaEspanola.CompareTextAnyApostrophe("cualquiera que") == 0;
}

}  // namespace

bool EsCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) { return EsPersonaQue(e, w, r) || EsCosaQue(e, w, r); }

// Both forms are third person; 0 leaves the person undecided for other readings.
uint8_t ObtenerPersonaDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return EsCualquieraQue(e, w, r) ? 3 : 0;
}

uint8_t ObtenerGeneroDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  return EsCosaQue(e, w, r) ? 2 : 0;
}

uint8_t ObtenerTipoSemanticoDeCualquieraQue(const TRegGlobalEsp* e, int32_t w, int32_t r) {
  // The person form is tested first and gives 5, the thing form gives 1. Gender works differently:
  // only the thing form has one, so "cualquiera que" yields 3, 0 and 5 for person, gender and
  // type.
  return EsPersonaQue(e, w, r) ? 5 : EsCosaQue(e, w, r) ? 1 : 0;
}

// Does not check that the reading is one of the two forms; with another reading the group is still
// made, with all three agreement values 0.
TNodoEsp* CrearGrupoCualquieraQue(TRegGlobalEsp* e, int32_t w, int32_t r) {
  TNodoPropio grupo(e, CrearNodo(e, nodo::kGrupoNominal, 0));
  TNodoEsp* hoja = CrearNodo(e, nodo::kSustantivo, 0);
  hoja->PrimeraPalabra = hoja->UltimaPalabra = w;
  // Readings are stored in one byte, so r must fit in 0 to 255.
  hoja->LecturaElegida = static_cast<uint8_t>(r);
  AgregarHijo(grupo.get(), hoja);
  grupo.get()->PrimeraPalabra = w;
  // The group's end is one past its last word: a leaf at word 7 that counts as one word gives 8,
  // although the leaf's own bounds are both 7.
  grupo.get()->UltimaPalabra = w + ContarPalabrasDeNodo(hoja);
  AcumularConcordanciaDeCoordinacion(grupo.get(), ObtenerPersonaDeCualquieraQue(e, w, r),
                                     ObtenerGeneroDeCualquieraQue(e, w, r),
                                     ObtenerTipoSemanticoDeCualquieraQue(e, w, r), 0);
  // Soltar passes the group to the caller, who must release it or attach it to a tree.
  return grupo.Soltar();
}

}  // namespace parlino
