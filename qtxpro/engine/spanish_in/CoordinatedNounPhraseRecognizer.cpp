/*
 * Merges the agreement of coordinated members into their phrase node and classifies the determiner
 * of a noun group. Merging updates the node in place, one member per call, so the result builds up
 * over successive calls. Classification only reads the tree: it finds the noun group, then scans
 * its children in order until one decides the answer.
 */
#include "qtxpro/engine/spanish_in/CoordinatedNounPhraseRecognizer.h"

#include <cstring>
#include <initializer_list>

#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SemanticTypes.h"

namespace parlino {

void AcumularConcordanciaDeCoordinacion(TNodoEsp* nodo, uint8_t persona, uint8_t genero,
                                        uint8_t tipoSemantico, int32_t campoTematico) {
  if (nodo == nullptr) return;
  const uint8_t p = nodo->Persona;
  auto alguno = [&](uint8_t a, uint8_t b) { return p == a || p == b || persona == a || persona == b; };
  // A node without a person copies the member's unchanged, so a first member of person 3 stays 3.
  // Later merges give 4, 5 or 6, and the order of the tests lets the lower person win: 3 merged
  // with 2 gives 5.
  if (p == 0) {
    nodo->Persona = persona;
  } else if (alguno(1, 4)) {
    nodo->Persona = 4;
  } else if (alguno(2, 5)) {
    nodo->Persona = 5;
  } else if (alguno(3, 6)) {
    nodo->Persona = 6;
  }
  CombinarTiposSemanticos(nodo->TipoSemantico, tipoSemantico);
  // Gender 2 survives only while the members are also 2; once the node holds 1, later members
  // cannot change it.
  nodo->Genero = (nodo->Genero == 2 || nodo->Genero == 0) ? genero : 1;
  if (nodo->CampoTematico == 0) nodo->CampoTematico = campoTematico;
}

// TODO(EsPreposicionArticuloMasRelativo): not built yet; answers "nothing decided".
int32_t EsPreposicionArticuloMasRelativo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

int32_t ObtenerTipoDeDeterminanteDeFrase(TRegGlobalEsp* e, TNodoEsp* nodo) {
  TNodoEsp* grupo = nodo;
  if (nodo != nullptr && (nodo->Tipo == nodo::kFraseNominal || nodo->Tipo == nodo::kFrasePronominal)) {
    // A phrase is searched only among its direct children; a noun group passed in directly skips
    // this step.
    grupo = nodo->PrimerHijo;
    while (grupo != nullptr && grupo->Tipo != nodo::kGrupoNominal) grupo = grupo->Siguiente;
  }
  if (grupo == nullptr || grupo->Tipo != nodo::kGrupoNominal) return 0;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    const int32_t w = h->PrimeraPalabra;
    const uint8_t r = h->LecturaElegida;
    switch (h->Tipo) {
      case nodo::kFrasePreposicional:
        continue;
      case nodo::kArticulo:
        return ObtenerSubcategoriaDeLectura(e, w, r) == 1 ? 2 : 1;
      case nodo::kAdjetivo: {
        const uint8_t sub = ObtenerSubcategoriaDeLectura(e, w, r);
        // Subcategories 1, 10 and 11 do not settle the determiner, so the scan moves on to the
        // next child.
        if (sub != 1 && sub != 10 && sub != 11) return 3;
        continue;
      }
      case nodo::kSustantivo:
        if (TieneMarcaDeArticuloLectura(e, w, r)) return 2;
        if (ObtenerLongitudDeExpresion(e, w, r) <= 0) return 0;
        // The trailing space is part of the compared length (3 for "el ", 4 for "los "), so a form
        // that merely starts with the same letters, such as "lago", does not match "la ".
        for (const char* a : {"el ", "la ", "los ", "las "}) {
          if (EmpiezaFormaEspanolaDeLecturaCon(e, w, r, static_cast<int32_t>(std::strlen(a)), a)) return 2;
        }
        for (const char* a : {"un ", "una ", "unos ", "unas "}) {
          if (EmpiezaFormaEspanolaDeLecturaCon(e, w, r, static_cast<int32_t>(std::strlen(a)), a)) return 1;
        }
        return 0;
      default:
        return 0;
    }
  }
  return 0;
}

// TODO(ReconocerFraseNominalEspanola): not built yet; answers "nothing decided".
void ReconocerFraseNominalEspanola() {}

}  // namespace parlino
