#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "common/ReservaPorHilo.h"

#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"

namespace parlino {

namespace {

// Nodes freed on this thread, kept whole for the next CrearNodo with their
// text blocks: an analysis makes and drops tens of thousands of nodes (the
// memo tables and the tree copies), each with seven texts.
using ReservaDeNodos = ReservaPorHilo<TNodoEsp, 4096, Guarda::Objeto>;

// A node that owns nothing any more (its lists and readings already freed).
void DevolverNodo(TNodoEsp* n) { ReservaDeNodos::Devolver(n); }

// Whether every text of the node holds a one-byte block (the empty text a
// node is made with, which nearly every node of an analysis keeps).
// (A capacity is never negative, so each is 1 exactly when one less is 0.)
uint32_t FueraDeUnByte(const TNodoEsp& n) {
  const auto menos = [](const TTira& t) { return static_cast<uint32_t>(t.Capacity) - 1u; };
  return menos(n.Texto1) | menos(n.Texto2) | menos(n.Texto3) | menos(n.Texto4) | menos(n.Texto5) |
         menos(n.TextoAntes) | menos(n.TextoDespues);
}
bool TextosDeUnByte(const TNodoEsp& n) { return FueraDeUnByte(n) == 0; }

// Sets the growth step of each one-byte text of the node. A one-byte text
// holds the empty text, as no text operation leaves anything else in a block
// of that size, so between two of them the step is all that can differ.
void PonerPasos(TNodoEsp& n, int32_t d1, int32_t d2, int32_t d3, int32_t d4, int32_t d5,
                int32_t antes, int32_t despues) {
  n.Texto1.Delta = d1;
  n.Texto2.Delta = d2;
  n.Texto3.Delta = d3;
  n.Texto4.Delta = d4;
  n.Texto5.Delta = d5;
  n.TextoAntes.Delta = antes;
  n.TextoDespues.Delta = despues;
}

// A new node's plain fields.
constexpr TCamposDeNodo kNodoNuevo{};

// The rare ways of TomarNodo, apart so that its common way saves and
// restores no registers: a node with no reserve to take it from, and the
// texts of a node taken back with a longer text among them.
[[gnu::noinline]] TNodoEsp* NodoNuevo() { return new TNodoEsp(); }

[[gnu::noinline]] void VaciarTextos(TNodoEsp* n) {
  n->Texto1.Init(1, 1);
  n->Texto2.Init(1, 1);
  n->Texto3.Init(1, 1);
  n->Texto4.Init(1, 1);
  n->Texto5.Init(1, 1);
  n->TextoAntes.Init(1, 1);
  n->TextoDespues.Init(1, 1);
}

// A fresh node: from the reserve with every field and text back to a new
// node's values, or a new one.
[[gnu::always_inline]] inline TNodoEsp* TomarNodo() {
  if (ReservaDeNodos::Vacia()) return NodoNuevo();
  TNodoEsp* n = ReservaDeNodos::Sacar();
  // Copied as a block from the kept values. Seen as the constant it is, the
  // assignment becomes a string-instruction clear of the whole block and a
  // store for each field that starts elsewhere than zero, nearly twice the
  // work: the empty asm hides where the source lies.
  static_assert(std::is_trivially_copyable_v<TCamposDeNodo>);
  const TCamposDeNodo* nuevo = &kNodoNuevo;
  asm("" : "+r"(nuevo));
  std::memcpy(static_cast<void*>(static_cast<TCamposDeNodo*>(n)), nuevo, sizeof(TCamposDeNodo));
  if (TextosDeUnByte(*n)) {
    // Already the empty texts of a new node but for their steps.
    PonerPasos(*n, 1, 1, 1, 1, 1, 1, 1);
  } else {
    VaciarTextos(n);
  }
  return n;
}

// A node for a copy, which assigns every field and text itself: taken from
// the reserve as it was left (an assignment leaves the same value whatever
// the target held), or a new one.
[[gnu::always_inline]] inline TNodoEsp* TomarNodoParaCopia() {
  if (ReservaDeNodos::Vacia()) return NodoNuevo();
  return ReservaDeNodos::Sacar();
}

TNodoEsp* UltimoDeCadena(TNodoEsp* n) {
  while (n->Siguiente != nullptr) n = n->Siguiente;
  return n;
}

// Every node of a chain that joins a child list gets that parent, so that
// the back links never point to a node the chain no longer hangs from.
void PonerPadreDeCadena(TNodoEsp* n, TNodoEsp* padre) {
  for (; n != nullptr; n = n->Siguiente) n->Padre = padre;
}

bool EsParDeConcordancia(const TNodoEsp* hijo, const TNodoEsp* padre) {
  const uint8_t c = hijo->Tipo;
  switch (padre->Tipo) {
    case nodo::kGrupoNominal:
      return c == nodo::kSustantivo;
    case nodo::kFraseNominal:
      return c == nodo::kGrupoNominal || c == nodo::kPronombre || c == nodo::kClausulaInfinitiva;
    case nodo::kClausulaRelativa:
      return c == nodo::kFraseNominal;
    case nodo::kClausula:
      return c == nodo::kFraseNominal || EsGrupoConFraseNominal(hijo);
    default:
      return false;
  }
}

void AplicarConcordancia(TNodoEsp* padre, const TNodoEsp* hijo) {
  if (EsParDeConcordancia(hijo, padre)) {
    const bool excepcion = padre->Tipo == nodo::kFraseNominal && padre->Persona == 3 &&
                           hijo->Tipo == nodo::kClausulaInfinitiva;
    if (!excepcion) {
      AcumularConcordanciaDeCoordinacion(padre, hijo->Persona, hijo->Genero, hijo->TipoSemantico,
                                         hijo->CampoTematico);
    }
    if (padre->Tipo == nodo::kClausula &&
        (hijo->Tipo == nodo::kFraseNominal || EsGrupoConFraseNominal(hijo))) {
      padre->ConFraseNominal = 1;
    }
  }
  if (hijo->Implicito == 1 && padre->Implicito == 0 &&
      (padre->Tipo == nodo::kClausula || padre->Tipo == nodo::kGrupoDeComplementos ||
       padre->Tipo == nodo::kClausulaInfinitiva || padre->Tipo == nodo::kVerbo)) {
    padre->Implicito = 1;
  }
}

// Whether the node has any side list or attached readings: most nodes have
// none, and one test over them all is what a freed or copied tree pays for
// each such node.
bool TieneListasOLecturas(const TNodoEsp& n) {
  const auto bits = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
  return (bits(n.Anexo) | bits(n.SujetoAntecedente) | bits(n.ObjetoAntecedente) |
          bits(n.ContextoVerbal) | bits(n.Anexo2) | bits(n.Anexo3) | bits(n.LecturasAdjuntas)) != 0;
}

// What a node owns but its children: its side lists and attached readings.
void LiberarListasYLecturas(TRegGlobalEsp* estado, TNodoEsp* n) {
  if (n->Anexo != nullptr) LiberarListaDeNodos(estado, n->Anexo);
  if (n->SujetoAntecedente != nullptr) LiberarListaDeNodos(estado, n->SujetoAntecedente);
  if (n->ObjetoAntecedente != nullptr) LiberarListaDeNodos(estado, n->ObjetoAntecedente);
  if (n->ContextoVerbal != nullptr) LiberarListaDeNodos(estado, n->ContextoVerbal);
  if (n->Anexo2 != nullptr) LiberarListaDeNodos(estado, n->Anexo2);
  if (n->Anexo3 != nullptr) LiberarListaDeNodos(estado, n->Anexo3);
  if (n->LecturasAdjuntas != nullptr) LiberarLecturasAdjuntas(estado, n->LecturasAdjuntas);
}

void CopiarTextos(TNodoEsp& c, const TNodoEsp& s) {
  if ((FueraDeUnByte(s) | FueraDeUnByte(c)) == 0) {
    PonerPasos(c, s.Texto1.Delta, s.Texto2.Delta, s.Texto3.Delta, s.Texto4.Delta, s.Texto5.Delta,
               s.TextoAntes.Delta, s.TextoDespues.Delta);
    return;
  }
  c.Texto1 = s.Texto1;
  c.Texto2 = s.Texto2;
  c.Texto3 = s.Texto3;
  c.Texto4 = s.Texto4;
  c.Texto5 = s.Texto5;
  c.TextoAntes = s.TextoAntes;
  c.TextoDespues = s.TextoDespues;
}

TNodoEsp* CopiarUno(TRegGlobalEsp* estado, const TNodoEsp& s, TNodoEsp* padre, bool conHijos);

// The node and its following siblings, each with what it owns and its
// children, hanging on the parent. A failure part-way frees what was copied.
[[gnu::noinline]] TNodoEsp* CopiarConHermanos(TRegGlobalEsp* estado, const TNodoEsp* nodo,
                                              TNodoEsp* padre) {
  TNodoEsp* primero = CopiarUno(estado, *nodo, padre, true);
  TNodoEsp* ultimo = primero;
  try {
    for (const TNodoEsp* s = nodo->Siguiente; s != nullptr; s = s->Siguiente) {
      ultimo->Siguiente = CopiarUno(estado, *s, padre, true);
      ultimo = ultimo->Siguiente;
    }
  } catch (...) {
    LiberarListaDeNodos(estado, primero);
    throw;
  }
  return primero;
}

// The node (and its following siblings when asked), each with what it owns
// and its children, hanging on the parent; nil for a nil node. Most copies
// are of one node with its subtree, which goes straight to CopiarUno.
TNodoEsp* CopiarCadena(TRegGlobalEsp* estado, const TNodoEsp* nodo, bool conHermanos,
                       TNodoEsp* padre) {
  if (nodo == nullptr) return nullptr;
  if (!conHermanos || nodo->Siguiente == nullptr) return CopiarUno(estado, *nodo, padre, true);
  return CopiarConHermanos(estado, nodo, padre);
}

// What the copy of a node takes beyond its plain fields: texts that are not
// all empty on both sides, side lists and attached readings. A failure
// part-way frees the copy.
[[gnu::noinline]] void CompletarCopia(TRegGlobalEsp* estado, TNodoEsp* c, const TNodoEsp& s,
                                      bool conListas) {
  try {
    CopiarTextos(*c, s);
    if (conListas) {
      if (s.SujetoAntecedente != nullptr) {
        c->SujetoAntecedente = CopiarCadena(estado, s.SujetoAntecedente, false, nullptr);
      }
      if (s.Anexo != nullptr) c->Anexo = CopiarCadena(estado, s.Anexo, false, nullptr);
      if (s.ObjetoAntecedente != nullptr) {
        c->ObjetoAntecedente = CopiarCadena(estado, s.ObjetoAntecedente, false, nullptr);
      }
      if (s.ContextoVerbal != nullptr) {
        c->ContextoVerbal = CopiarCadena(estado, s.ContextoVerbal, false, nullptr);
      }
      if (s.Anexo2 != nullptr) c->Anexo2 = CopiarCadena(estado, s.Anexo2, false, nullptr);
      if (s.Anexo3 != nullptr) c->Anexo3 = CopiarCadena(estado, s.Anexo3, false, nullptr);
      if (s.LecturasAdjuntas != nullptr) {
        c->LecturasAdjuntas = CopiarLecturasAdjuntas(estado, s.LecturasAdjuntas);
      }
    }
  } catch (...) {
    LiberarListaDeNodos(estado, c);
    throw;
  }
}

// One node with what it owns but its children, hanging on the parent.
// Nearly every node has empty texts and no side lists, and then nothing can
// fail.
[[gnu::always_inline]] inline TNodoEsp* CopiarNodo(TRegGlobalEsp* estado, const TNodoEsp& s,
                                                   TNodoEsp* padre) {
  TNodoEsp* c = TomarNodoParaCopia();
  // Every plain field at once; the links are set apart at once, before
  // anything can fail, so that the copy never frees what its source owns.
  // (A source without side lists or readings has already given the copy
  // none.)
  static_cast<TCamposDeNodo&>(*c) = s;
  c->ManejadorAdm = -1;
  c->Referencia = nullptr;
  c->Padre = padre;
  c->Siguiente = nullptr;
  c->PrimerHijo = nullptr;
  const bool conListas = TieneListasOLecturas(s);
  if (conListas) {
    c->Anexo = nullptr;
    c->SujetoAntecedente = nullptr;
    c->ObjetoAntecedente = nullptr;
    c->ContextoVerbal = nullptr;
    c->Anexo2 = nullptr;
    c->Anexo3 = nullptr;
    c->LecturasAdjuntas = nullptr;
  } else if ((FueraDeUnByte(s) | FueraDeUnByte(*c)) == 0) {
    PonerPasos(*c, s.Texto1.Delta, s.Texto2.Delta, s.Texto3.Delta, s.Texto4.Delta, s.Texto5.Delta,
               s.TextoAntes.Delta, s.TextoDespues.Delta);
    return c;
  }
  CompletarCopia(estado, c, s, conListas);
  return c;
}

// One node with what it owns; its children too when asked. The copy is
// built before it is handed out, so a failure part-way frees it whole.
// Copying is most of what the memo hits cost: the subtree is walked in a
// loop, in the order a call per node would take, each copy linked in as
// soon as it is made; the levels still to finish are kept in place, and a
// subtree deeper than those gets a call of its own.
TNodoEsp* CopiarUno(TRegGlobalEsp* estado, const TNodoEsp& s, TNodoEsp* padre, bool conHijos) {
  TNodoEsp* raiz = CopiarNodo(estado, s, padre);
  if (!conHijos || s.PrimerHijo == nullptr) return raiz;
  struct Nivel {
    const TNodoEsp* Siguiente;  // the source's next node at that level
    TNodoEsp* Padre;            // the copy the level hangs on
    TNodoEsp** Enlace;          // where that next node's copy goes
  };
  constexpr int kNiveles = 32;
  Nivel niveles[kNiveles];
  int profundidad = 0;
  try {
    const TNodoEsp* h = s.PrimerHijo;
    TNodoEsp* p = raiz;
    TNodoEsp** enlace = &raiz->PrimerHijo;
    for (;;) {
      TNodoEsp* copia = nullptr;
      if (h->PrimerHijo == nullptr || profundidad < kNiveles) {
        copia = CopiarNodo(estado, *h, p);
        *enlace = copia;
        if (h->PrimerHijo != nullptr) {
          niveles[profundidad++] = {h->Siguiente, p, &copia->Siguiente};
          p = copia;
          enlace = &copia->PrimerHijo;
          h = h->PrimerHijo;
          continue;
        }
      } else {
        copia = CopiarUno(estado, *h, p, true);
        *enlace = copia;
      }
      enlace = &copia->Siguiente;
      h = h->Siguiente;
      while (h == nullptr) {
        if (profundidad == 0) return raiz;
        const Nivel& n = niveles[--profundidad];
        h = n.Siguiente;
        p = n.Padre;
        enlace = n.Enlace;
      }
    }
  } catch (...) {
    LiberarListaDeNodos(estado, raiz);
    throw;
  }
}

}  // namespace

TNodoEsp* CrearNodo(TRegGlobalEsp*, uint8_t tipo, uint8_t marca) {
  // A fresh node's content is already the cleared content.
  TNodoEsp* n = TomarNodo();
  n->Tipo = tipo;
  n->MarcaDeVerbo = marca;
  return n;
}

void AgregarHijo(TNodoEsp* padre, TNodoEsp* nodo) {
  if (nodo == nullptr || padre == nullptr) return;
  AplicarConcordancia(padre, nodo);
  PonerPadreDeCadena(nodo, padre);
  if (padre->PrimerHijo == nullptr) {
    padre->PrimerHijo = nodo;
  } else {
    UltimoDeCadena(padre->PrimerHijo)->Siguiente = nodo;
  }
}

TNodoEsp* ApartarLugarDeHijo(TNodoEsp* padre, const TNodoEsp* nodo) {
  if (nodo == nullptr || padre == nullptr) return nullptr;
  AplicarConcordancia(padre, nodo);
  return padre->PrimerHijo == nullptr ? nullptr : UltimoDeCadena(padre->PrimerHijo);
}

void PonerHijoEnLugar(TNodoEsp* padre, TNodoEsp* anterior, TNodoEsp* nodo) {
  if (nodo == nullptr || padre == nullptr) return;
  PonerPadreDeCadena(nodo, padre);
  TNodoEsp*& enlace = anterior == nullptr ? padre->PrimerHijo : anterior->Siguiente;
  UltimoDeCadena(nodo)->Siguiente = enlace;
  enlace = nodo;
}

void AgregarHijoPartido(TNodoEsp* padre, TNodoEsp* nodo, uint8_t tipo) {
  if (nodo == nullptr) return;
  TNodoEsp* anterior = nullptr;
  TNodoEsp* hallado = nodo->PrimerHijo;
  while (hallado != nullptr && hallado->Tipo != tipo) {
    anterior = hallado;
    hallado = hallado->Siguiente;
  }
  if (hallado == nullptr || anterior == nullptr) {
    AgregarHijo(padre, nodo);
    return;
  }
  anterior->Siguiente = nullptr;
  nodo->UltimaPalabra = anterior->UltimaPalabra;
  hallado->Padre = nullptr;
  AgregarHijo(padre, nodo);
  AgregarHijo(padre, hallado);
}

void InsertarHijoEnPosicion(TNodoEsp* padre, TNodoEsp* nodo, int32_t n) {
  if (padre == nullptr || nodo == nullptr) return;
  AplicarConcordancia(padre, nodo);
  PonerPadreDeCadena(nodo, padre);
  TNodoEsp* ultimo = UltimoDeCadena(nodo);
  if (n <= 1 || padre->PrimerHijo == nullptr) {
    ultimo->Siguiente = padre->PrimerHijo;
    padre->PrimerHijo = nodo;
    padre->PrimeraPalabra = nodo->PrimeraPalabra;
    return;
  }
  // Past the last child the node simply goes last.
  TNodoEsp* despues = padre->PrimerHijo;
  for (int32_t i = 1; i < n && despues->Siguiente != nullptr; ++i) despues = despues->Siguiente;
  ultimo->Siguiente = despues->Siguiente;
  despues->Siguiente = nodo;
}

void ReemplazarNodo(TRegGlobalEsp* estado, TNodoEsp* padre, TNodoEsp* anterior, TNodoEsp* nuevo) {
  if (padre == nullptr || anterior == nullptr || nuevo == nullptr || anterior == nuevo) return;
  TNodoEsp* previo = nullptr;
  TNodoEsp* c = padre->PrimerHijo;
  while (c != nullptr && c != anterior) {
    previo = c;
    c = c->Siguiente;
  }
  if (c == nullptr) return;  // not a child: nothing to replace
  nuevo->Siguiente = anterior->Siguiente;
  if (previo == nullptr) {
    padre->PrimerHijo = nuevo;
  } else {
    previo->Siguiente = nuevo;
  }
  anterior->Siguiente = nullptr;
  anterior->Padre = nullptr;
  LiberarListaDeNodos(estado, anterior);
}

void QuitarUltimoHijo(TRegGlobalEsp* estado, TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->PrimerHijo == nullptr) return;
  TNodoEsp** enlace = &nodo->PrimerHijo;
  while ((*enlace)->Siguiente != nullptr) enlace = &(*enlace)->Siguiente;
  LiberarListaDeNodos(estado, *enlace);
}

void AgregarCoordinadorPendiente(TRegGlobalEsp* estado, TNodoEsp* padre, char& letra,
                                 uint8_t lectura, int32_t palabra) {
  if (letra == 0 || padre == nullptr) return;
  TNodoEsp* n = CrearNodo(estado, letra == 'B' ? nodo::kConjuncion : nodo::kComa, 0);
  n->PrimeraPalabra = palabra;
  n->UltimaPalabra = palabra;
  n->LecturaElegida = lectura;
  AgregarHijo(padre, n);
  letra = 0;
}

// A node's children join the front of the chain still to free rather than
// being freed by a call of their own: a freed tree costs one loop, not a
// call per node. (The memory administrator records nothing in this engine,
// so there is no registration to release.)
void LiberarCadenaDeNodos(TRegGlobalEsp* estado, TNodoEsp*& lista) {
  TNodoEsp* pendientes = lista;
  lista = nullptr;
  while (pendientes != nullptr) {
    TNodoEsp* n = pendientes;
    pendientes = n->Siguiente;
    if (TNodoEsp* hijo = n->PrimerHijo; hijo != nullptr) {
      TNodoEsp* ultimo = hijo;
      while (ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
      ultimo->Siguiente = pendientes;
      pendientes = hijo;
    }
    if (TieneListasOLecturas(*n)) LiberarListasYLecturas(estado, n);
    DevolverNodo(n);
  }
}

void LiberarDesde(TRegGlobalEsp* estado, TNodoEsp*& lista, TNodoEsp* nodo) {
  if (lista == nullptr) return;
  if (nodo == nullptr) {
    LiberarListaDeNodos(estado, lista);
  } else {
    LiberarListaDeNodos(estado, nodo->Siguiente);
  }
}

void CopiarArbol(TRegGlobalEsp* estado, const TNodoEsp* nodo, TNodoEsp*& copia, bool conHermanos,
                 TNodoEsp* padre) {
  copia = nullptr;
  copia = CopiarCadena(estado, nodo, conHermanos, padre);
}

void CopiarNodoSolo(TRegGlobalEsp* estado, const TNodoEsp* nodo, TNodoEsp*& copia,
                    TNodoEsp* padre) {
  copia = nodo == nullptr ? nullptr : CopiarUno(estado, *nodo, padre, false);
}

void CopiarHijosANodo(TRegGlobalEsp* estado, const TNodoEsp* origen, TNodoEsp* destino) {
  if (origen == nullptr || destino == nullptr) return;
  for (const TNodoEsp* c = origen->PrimerHijo; c != nullptr; c = c->Siguiente) {
    TNodoEsp* copia = nullptr;
    CopiarArbol(estado, c, copia, false, nullptr);
    AgregarHijo(destino, copia);
  }
}

namespace {

void TomarComoCopia(TRegGlobalEsp* estado, TNodoEsp* n, TNodoEsp* padre);

// A side list as its owner's copy would hold it: its first node alone.
void TomarListaComoCopia(TRegGlobalEsp* estado, TNodoEsp* lista) {
  if (lista == nullptr) return;
  LiberarListaDeNodos(estado, lista->Siguiente);
  TomarComoCopia(estado, lista, nullptr);
}

// The node, with its children and side lists, made what CopiarUno would
// have made of it under the parent.
void TomarComoCopia(TRegGlobalEsp* estado, TNodoEsp* n, TNodoEsp* padre) {
  n->ManejadorAdm = -1;
  n->Referencia = nullptr;
  n->Padre = padre;
  if (TieneListasOLecturas(*n)) {
    TomarListaComoCopia(estado, n->SujetoAntecedente);
    TomarListaComoCopia(estado, n->Anexo);
    TomarListaComoCopia(estado, n->ObjetoAntecedente);
    TomarListaComoCopia(estado, n->ContextoVerbal);
    TomarListaComoCopia(estado, n->Anexo2);
    TomarListaComoCopia(estado, n->Anexo3);
    if (n->LecturasAdjuntas != nullptr) {
      // A copy's readings are re-typed copies of the source's.
      TLecturasAdjuntas* copia = CopiarLecturasAdjuntas(estado, n->LecturasAdjuntas);
      LiberarLecturasAdjuntas(estado, n->LecturasAdjuntas);
      n->LecturasAdjuntas = copia;
    }
  }
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) TomarComoCopia(estado, h, n);
}

}  // namespace

void TrasladarHijosANodo(TRegGlobalEsp* estado, TNodoEsp* origen, TNodoEsp* destino) {
  if (origen == nullptr || destino == nullptr) return;
  TNodoEsp* h = origen->PrimerHijo;
  origen->PrimerHijo = nullptr;
  while (h != nullptr) {
    TNodoEsp* siguiente = h->Siguiente;
    h->Siguiente = nullptr;
    TomarComoCopia(estado, h, nullptr);
    AgregarHijo(destino, h);
    h = siguiente;
  }
}

int32_t ContarPalabrasDeNodo(const TNodoEsp* nodo) {
  if (nodo == nullptr) return 0;
  if (nodo->PrimeraPalabra == nodo->UltimaPalabra) return 1;
  if (nodo->PrimeraPalabra < nodo->UltimaPalabra) return nodo->UltimaPalabra - nodo->PrimeraPalabra;
  return 0;
}

TNodoEsp* BuscarNodoDeUnaPalabra(TNodoEsp* nodo, int32_t palabra) {
  for (TNodoEsp* n = nodo; n != nullptr; n = n->Siguiente) {
    if (n->PrimeraPalabra == palabra && n->UltimaPalabra == palabra) return n;
    if (TNodoEsp* h = BuscarNodoDeUnaPalabra(n->PrimerHijo, palabra)) return h;
  }
  return nullptr;
}

bool EsGrupoConFraseNominal(const TNodoEsp* nodo) {
  if (nodo == nullptr || nodo->Tipo != nodo::kGrupoDeComplementos) return false;
  for (const TNodoEsp* c = nodo->PrimerHijo; c != nullptr; c = c->Siguiente) {
    if (c->Tipo == nodo::kFraseNominal) return true;
  }
  return false;
}

bool AsignarNodo(TNodoEsp*& destino, TNodoEsp* nodo) {
  destino = nodo;
  return true;
}

TNodoEsp* CrearNodoVerbo(TRegGlobalEsp* estado, int32_t palabra, uint8_t lectura, uint8_t marca) {
  TNodoEsp* n = CrearNodo(estado, nodo::kVerbo, marca);
  n->PrimeraPalabra = palabra;
  n->UltimaPalabra = palabra;
  n->LecturaElegida = lectura;
  // Every clause attempt that passes its verb test makes one: the reading is
  // looked up once. Without one the fields read as those of an empty reading.
  const TLecturaEsp* l = LecturaDePalabra(estado, palabra, lectura);
  if (l == nullptr) {
    n->PersonaVerbo = 0;
    n->TipoDeSujetoEsperado = ClaseDeRestriccion(0, 0, 0);
    n->GeneroDeForma = 0;
    n->CliticoPrimero = 0;
    n->CliticoSegundo = 0;
    return n;
  }
  n->PersonaVerbo = l->Persona;
  n->TipoDeSujetoEsperado = ClaseDeRestriccion(l->Subcategoria, l->Genero, l->PrimerRasgo);
  n->GeneroDeForma = l->GeneroDeForma;
  n->CliticoPrimero = l->Clitico1;
  // The "se" of a verb that is not pronominal is the only clitic it says:
  // the second code such a reading carries is no object ("Tom se fue" gave
  // "Tom was me").
  n->CliticoSegundo = l->SeNoPronominal != 0 ? 0 : l->Clitico2;
  return n;
}

TNodoEsp* CrearNodoSujetoImplicito(TRegGlobalEsp* estado, uint8_t codigo, int32_t palabra,
                                   uint8_t lectura) {
  TNodoEsp* n = CrearNodo(estado, nodo::kPronombre, 0);
  n->PrimeraPalabra = palabra;
  n->UltimaPalabra = palabra;
  n->LecturaElegida = lectura;
  n->Genero = 1;
  switch (codigo) {
    case 1: case 2: case 4: case 5:
      n->TipoSemantico = 3;
      n->Persona = codigo;
      break;
    case 6:
      n->TipoSemantico = 5;
      n->Persona = 6;
      break;
    case 7:
      n->TipoSemantico = 5;
      n->Persona = 3;
      n->Genero = 2;
      break;
    case 8:
      n->TipoSemantico = 1;
      n->Persona = 3;
      break;
    case 9:
      n->TipoSemantico = 5;
      n->Persona = 6;
      n->Genero = 2;
      break;
    // usted and ustedes take the persons of tú and vosotros, whose English
    // subject is "you"; the verb itself keeps its third person.
    case 10:
      n->TipoSemantico = 3;
      n->Persona = 2;
      break;
    case 11:
      n->TipoSemantico = 3;
      n->Persona = 5;
      break;
    default:  // él
      n->TipoSemantico = 5;
      n->Persona = 3;
      break;
  }
  return n;
}

TNodoEsp* CrearNodoDeExpresion(TRegGlobalEsp* estado, int32_t a, int32_t c, int32_t d,
                               int32_t e) {
  TNodoEsp* n = CrearNodo(estado, nodo::kExpresion, 0);
  n->Oculto = 1;
  n->PrimeraPalabra = a;
  n->UltimaPalabra = a + e - d - 1;
  const int32_t f = c >= 0 ? e - 1 : e;
  try {
    for (int32_t i = 0; i + 1 < f; ++i) {
      TNodoEsp* h = CrearNodo(estado, nodo::kPalabraDeExpresion, 0);
      h->Oculto = 1;
      h->PrimeraPalabra = a + i;
      h->UltimaPalabra = a + i;
      AgregarHijo(n, h);
    }
  } catch (...) {
    LiberarListaDeNodos(estado, n);
    throw;
  }
  return n;
}

}  // namespace parlino
