/*
 * Puts a Spanish noun group into English order by relinking its child list, so that modifiers
 * standing after the noun come to stand before it. TransferirGrupoNominal first has the embedded
 * prepositional phrases transferred, then finds the noun, measures the run of modifiers behind it
 * and splices that run in front. The Transferido mark on the group makes a second call return at
 * once, so the order is changed a single time. A nonzero mode also puts hyphen marks on the words
 * before the noun; these marks live on the readings, not on the nodes.
 */
#include "qtxpro/engine/english_out/NounGroupTransfer.h"

#include "qtxpro/engine/english_out/TransferWalk.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/ParserServices.h"
#include "qtxpro/engine/spanish_in/ReadingTests.h"
#include "qtxpro/engine/spanish_in/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_in/TreeEditing.h"

namespace parlino {
namespace {

bool EsHoja(const TNodoEsp* n, uint8_t tipo) { return n != nullptr && n->Tipo == tipo; }

bool Lee(const TRegGlobalEsp* e, const TNodoEsp* n, const char* forma) {
  return n != nullptr && LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, forma);
}

// The mark belongs to a reading, so a node with children hands it down to its leaves. Siblings of
// the starting node are not touched.
void MarcarGuiones(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n->PrimerHijo == nullptr) {
    PonerMarcaDeGuionDeLectura(e, n->PrimeraPalabra, n->LecturaElegida, 1);
    return;
  }
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) MarcarGuiones(e, h);
}

}  // namespace

uint8_t ObtenerMarcaDeGuionDeLectura(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l == nullptr ? 0 : l->UnidaConGuion;
}

void PonerMarcaDeGuionDeLectura(TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t valor) {
  if (TLecturaEsp* l = LecturaDePalabra(e, p, r)) l->UnidaConGuion = valor;
}

uint8_t ObtenerMarcaDeGenitivo(const TNodoEsp* n) { return n == nullptr ? 0 : n->MarcaDeGenitivo; }

void PonerMarcaDeGenitivo(TNodoEsp* n, uint8_t valor) {
  if (n != nullptr) n->MarcaDeGenitivo = valor;
}

// Such an adjective keeps its Spanish place: the modifier scan in TransferirGrupoNominal stops at
// it, so it and whatever follows it stay behind the noun.
bool EsAdjetivoPosnominalFijo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr) return false;
  return ObtenerTiempoVerbalDeLectura(e, n->PrimeraPalabra, n->LecturaElegida) == 20 ||
         FormaInglesaEmpiezaConPreposicion(contexto, e, n->PrimeraPalabra, n->LecturaElegida);
}

void TransferirGrupoNominal(TArchivosDiccionario* contexto, TRegGlobalEsp* e, TNodoEsp* dueno,
                            uint8_t modo, TNodoEsp* g) {
  (void)dueno;
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal || g->Transferido != 0) return;
  g->Transferido = 1;
  const TServiciosDelAnalizador& s = ServiciosDe(e);
  // With the phrase mark set, the child order is kept; the first clause or relative clause is
  // transferred and the rest of the group is left as it is.
  if (g->MarcaDeFrase != 0) {
    for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kClausula || h->Tipo == nodo::kClausulaRelativa) {
        TransferirArbol(contexto, e, g, h);
        break;
      }
    }
    return;
  }
  for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePreposicional) s.TransferirFrasePreposicional(contexto, e, g, h);
  }
  TNodoEsp* nombre = g->PrimerHijo;
  TNodoEsp* cantidad = nullptr;
  for (; nombre != nullptr && nombre->Tipo != nodo::kSustantivo; nombre = nombre->Siguiente) {
    if (EsHoja(nombre, nodo::kAdjetivo) &&
        TerminaFormaEspanolaDeLecturaEn(e, nombre->PrimeraPalabra, nombre->LecturaElegida, 3, " de")) {
      cantidad = nombre;
    }
  }
  if (nombre == nullptr) return;
  // "cuarto de" read as "quarter" gets "of" written after it, except before a pound or a kilo.
  if (cantidad != nullptr && Lee(e, cantidad, "cuarto de") &&
      LecturaTieneFormaInglesa(e, cantidad->PrimeraPalabra, cantidad->LecturaElegida, "quarter") &&
      !LecturaEsLibraOKilo(e, nombre->PrimeraPalabra, nombre->LecturaElegida)) {
    cantidad->TextoDespues.AssignPChar("of");
  }
  // A following noun of subcategory 4 or 5 belongs to the noun before it. nombre therefore stops
  // at the noun that such a one follows, and ultimo runs on to the end of the nouns; nombre to
  // ultimo then stays together as one block.
  auto nombreSiguiente = [&](const TNodoEsp* n) {
    const TNodoEsp* x = n->Siguiente;
    if (!EsHoja(x, nodo::kSustantivo)) return false;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida);
    return sub != 4 && sub != 5;
  };
  while (nombreSiguiente(nombre)) nombre = nombre->Siguiente;
  TNodoEsp* ultimo = nombre;
  while (EsHoja(ultimo->Siguiente, nodo::kSustantivo)) ultimo = ultimo->Siguiente;

  TNodoEsp* modificador = ultimo;
  for (TNodoEsp* x = ultimo->Siguiente; x != nullptr; x = x->Siguiente) {
    if (EsHoja(x, nodo::kAdjetivo) && EsAdjetivoPosnominalFijo(contexto, e, x)) break;
    // After an inserted noun, a conjunction with a clause ends the scan: the clause is transferred
    // here and both stay behind the noun.
    if (EsHoja(x, nodo::kConjuncion) && ultimo->Insertado != 0 && x->Siguiente != nullptr &&
        x->Siguiente->Tipo == nodo::kClausula) {
      s.TransferirClausula(contexto, e, g, x->Siguiente);
      x->Siguiente->Transferido = 1;
      break;
    }
    // A conjunction or comma only joins modifiers: one with nothing to
    // join after it stays where it is.
    if ((EsHoja(x, nodo::kConjuncion) || EsHoja(x, nodo::kComa)) && !EsHoja(x->Siguiente, nodo::kAdjetivo)) break;
    if (x->Tipo != nodo::kAdjetivo && x->Tipo != nodo::kConjuncion && x->Tipo != nodo::kComa &&
        x->Tipo != nodo::kAdverbio) {
      break;
    }
    modificador = x;
  }

  // In "casa grande y blanca" the run from grande to blanca is moved before casa, giving grande,
  // y, blanca, casa. tras must be read before modificador is relinked, or the rest of the group
  // would be lost. Without an earlier sibling the run becomes the head of the group.
  if (modificador != ultimo) {
    TNodoEsp* primero = ultimo->Siguiente;
    TNodoEsp* tras = modificador->Siguiente;
    bool encontrado = false;
    TNodoEsp* anterior = BuscarHermanoAnterior(g, nombre, encontrado);
    modificador->Siguiente = nombre;
    ultimo->Siguiente = tras;
    if (anterior != nullptr) {
      anterior->Siguiente = primero;
    } else {
      g->PrimerHijo = primero;
    }
  }
  // This comes after the splice so that the moved modifiers are marked too; nombre itself gets no
  // mark here.
  if (modo != 0) {
    for (TNodoEsp* x = g->PrimerHijo; x != nullptr && x != nombre; x = x->Siguiente) MarcarGuiones(e, x);
  }
}

}  // namespace parlino
