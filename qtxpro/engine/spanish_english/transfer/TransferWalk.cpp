/*
 * Walks a chain of sibling tree nodes and gives each phrase or clause its English shape through
 * the routine for its kind. A node is transferred first, then its children unless that routine
 * marked it as transferred, then its following siblings. Word-order and verb-form changes come
 * last, as the recursion unwinds, so they run from the end of the chain backwards. The owner is
 * passed down unchanged and stands in as list holder for a node without a parent. A forced gerund
 * is written to the word's reading in the shared state, not to the node.
 */
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"

#include <cstring>

#include "common/MiTira.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

// Tense codes of a reading. Zero is a tense here, so it cannot be tested as "no tense".
constexpr uint8_t kImperativo = 9;
constexpr uint8_t kInfinitivo = 0;
constexpr uint8_t kGerundio = 21;

// "la teor\xeda de que todo cambia": a "de que" whose "de" says nothing is the
// "that" of the clause after it (DecirDeQueAnteClausula) and stays before it.
bool EsQueDeClausula(const TNodoEsp* n) {
  // The pronoun's own word is not read: a hidden preposition, one pronoun and nothing after it are
  // enough.
  const TNodoEsp* de = n->PrimerHijo;
  return n->Tipo == nodo::kFrasePreposicional && de != nullptr && de->Tipo == nodo::kPreposicion &&
         de->Oculto != 0 && de->Siguiente != nullptr && de->Siguiente->Tipo == nodo::kPronombre &&
         de->Siguiente->Siguiente == nullptr;
}

// Depends on the sibling right after the node, so the answer can change after each move.
bool PuedeMoverClausula(const TNodoEsp* n) {
  return (n->Tipo == nodo::kFrasePreposicional || n->Tipo == nodo::kComparacion) && !EsQueDeClausula(n) &&
         ClausulaTieneVerboYComplementoSimple(n->Siguiente);
}

// The short clause after the node goes in front of it, when the node is in its list.
void MoverClausulaDelante(TNodoEsp* dueno, TNodoEsp* n) {
  // Turns "P, n, c, X" into "P, c, n, X". PuedeMoverClausula must have held just before, as c is
  // taken to exist. Parent links stay valid because both nodes remain in the same list.
  TNodoEsp* lista = n->Padre != nullptr ? n->Padre : dueno;
  if (lista == nullptr) return;
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(lista, n, encontrado);
  if (!encontrado) return;
  TNodoEsp* c = n->Siguiente;
  n->Siguiente = c->Siguiente;
  c->Siguiente = n;
  if (previo != nullptr) {
    previo->Siguiente = c;
  } else {
    // Here n headed the list, so the head must become c or c would drop out of the tree.
    lista->PrimerHijo = c;
  }
}

// The person a pronoun leaf stands for, to decide the comma of an address.
uint8_t PersonaDeHoja(TArchivosDiccionario*, TRegGlobalEsp* estado, const TNodoEsp* p) {
  const int32_t w = p->PrimeraPalabra;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(estado, w, p->LecturaElegida);
  if (sub == 1 || sub == 2) return ServiciosDe(estado).PersonaDePronombre(estado, w, p->LecturaElegida);
  // Other readings count as third person: form number 2 gives the plural, 6, and the rest give 3.
  return ObtenerNumeroDeFormaDeLectura(estado, w, p->LecturaElegida) == 2 ? 6 : 3;
}

// "Juan, ven": the addressee of an imperative under the root is set off by a comma.
void ComaDeImperativo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                      TNodoEsp* clausula) {
  TNodoEsp* verbo = BuscarVerboDeClausula(clausula);
  if (verbo == nullptr ||
      ObtenerTiempoVerbalDeLectura(estado, verbo->PrimeraPalabra, verbo->LecturaElegida) !=
          kImperativo) {
    return;
  }
  // The owner stays the root on the way down, so a nested clause passes this test too; the search
  // among the root's children then has to find the clause.
  if (dueno == nullptr || dueno->Tipo != nodo::kRaiz) return;
  bool encontrado = false;
  TNodoEsp* p = BuscarHermanoAnterior(dueno, clausula, encontrado);
  if (!encontrado || p == nullptr) return;
  bool coma = false;
  if (p->Tipo == nodo::kPronombre) {
    const uint8_t persona = PersonaDeHoja(contexto, estado, p);
    // A pronoun gets the comma unless its person clashes with the verb's: person 5 with verb
    // person 5 gets one, with verb person 2 none.
    coma = !(persona == 4 && verbo->PersonaVerbo != 4) && !(persona == 5 && verbo->PersonaVerbo < 4);
  } else if (p->Tipo == nodo::kFraseNominal) {
    // In a phrase of several words UltimaPalabra is one past the end, as ContarPalabrasDeNodo
    // counts it, so this looks at the last word and avoids a second comma.
    coma = !PalabraPuedeSerCategoria(contexto, estado, p->UltimaPalabra - 1, ',', 0);
  }
  if (coma) PonerTextoDespuesEnUltimaHoja(estado, p, ",", 3);
}

// Spanish "sin ver" is English "without seeing"; "para"/"por" and an English "to" keep the infinitive.
bool ForzarGerundio(TRegGlobalEsp* estado, TNodoEsp* n) {
  TNodoEsp* v = n->Siguiente;
  if (n->Tipo != nodo::kPreposicion || v == nullptr || v->Tipo != nodo::kVerbo ||
      ObtenerTiempoVerbalDeLectura(estado, v->PrimeraPalabra, v->LecturaElegida) != kInfinitivo) {
    return false;
  }
  // The hidden preposition a governing verb asks for ("me alegro de verte")
  // says nothing: that verb's English decides the form ("be glad to see").
  const TNodoEsp* clausula = n->Padre;
  const TNodoEsp* grupo = clausula != nullptr ? clausula->Padre : nullptr;
  if (n->Oculto != 0 && clausula->Tipo == nodo::kClausulaInfinitiva && grupo != nullptr &&
      grupo->Tipo == nodo::kGrupoDeComplementos && grupo->Padre != nullptr &&
      grupo->Padre->TipoDePatron >= 25 && grupo->Padre->TipoDePatron <= 37) {
    return false;
  }
  const int32_t w = n->PrimeraPalabra;
  if (LecturaTieneFormaEspanola(estado, w, n->LecturaElegida, "para") ||
      LecturaTieneFormaEspanola(estado, w, n->LecturaElegida, "por") ||
      LecturaTieneFormaInglesa(estado, w, n->LecturaElegida, "to") ||
      TerminaFormaInglesaDeLecturaEn(estado, w, n->LecturaElegida, 3, " to")) {
    return false;
  }
  // The reading stops being an infinitive, so a later call for the same verb returns false.
  PonerTiempoVerbalDeLectura(estado, v->PrimeraPalabra, v->LecturaElegida, kGerundio);
  MarcarGerundioForzadoEnLectura(estado, v->PrimeraPalabra, v->LecturaElegida, 1);
  return true;
}

// Kinds not listed get no routine of their own, but the walk still goes down into their children.
void TransferirSegunTipo(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                         TNodoEsp* n) {
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  switch (n->Tipo) {
    case nodo::kFraseNominal: s.TransferirFraseNominal(contexto, estado, dueno, n, 0); break;
    case nodo::kFrasePronominal: s.TransferirFraseNominal(contexto, estado, dueno, n, 1); break;
    case nodo::kAConFraseNominal: s.TransferirFraseNominal(contexto, estado, dueno, n, 2); break;
    case nodo::kComoPronominal: s.TransferirFraseNominal(contexto, estado, dueno, n, 3); break;
    case nodo::kGrupoNominal: s.TransferirGrupoNominal(contexto, estado, dueno, n); break;
    case nodo::kClausula:
      s.TransferirClausula(contexto, estado, dueno, n);
      ComaDeImperativo(contexto, estado, dueno, n);
      break;
    case nodo::kClausulaInfinitiva:
    case nodo::kClausulaDeInfinitivo: s.TransferirClausula(contexto, estado, dueno, n); break;
    case nodo::kClausulaRelativa: s.TransferirClausulaRelativa(contexto, estado, dueno, n); break;
    case nodo::kFrasePreposicional: s.TransferirFrasePreposicional(contexto, estado, dueno, n); break;
    case nodo::kRelativaQuienComo: TransferirRelativoTipo6(contexto, estado, dueno, n); break;
    case nodo::kConstruccionConNexo: TransferirConstruccionTipo7(contexto, estado, dueno, n); break;
    default: break;
  }
}

}  // namespace

void TransferirArbol(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* dueno,
                     TNodoEsp* nodo) {
  if (nodo == nullptr) return;
  TransferirSegunTipo(contexto, estado, dueno, nodo);
  if (nodo->Transferido == 0) TransferirArbol(contexto, estado, dueno, nodo->PrimerHijo);
  // Siblings must be walked before any move: a clause already put in front of this node would no
  // longer be reached from it.
  TransferirArbol(contexto, estado, dueno, nodo->Siguiente);
  if (PuedeMoverClausula(nodo)) MoverClausulaDelante(dueno, nodo);
  if (ForzarGerundio(estado, nodo)) return;
  // The first move gave the node a new next sibling, so a second short clause may pass too: "n,
  // c1, c2" becomes "c1, n, c2", then "c1, c2, n".
  if (PuedeMoverClausula(nodo)) MoverClausulaDelante(dueno, nodo);
}

}  // namespace parlino
