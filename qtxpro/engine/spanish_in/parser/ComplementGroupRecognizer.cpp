/*
 * Builds the group of nodes that follows a clause's verb, and remembers the outcome for each
 * position and set of arguments. A request first goes to the memo, where a hit returns a stored
 * tree or a stored failure without running a rule. On a miss the clause type picks one family
 * rule, and types 1 and 2 may fall back to an invented object when their rule fails. The outcome,
 * failure included, is then stored as a separate copy, so the caller owns the tree it receives.
 */
#include "qtxpro/engine/spanish_in/parser/ComplementGroupRecognizer.h"

#include <array>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes25To37.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes16To24.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes5To15.h"
#include "qtxpro/engine/spanish_in/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_in/parser/MemoTables.h"
#include "qtxpro/engine/spanish_in/parser/VerbClausePredicates.h"

namespace parlino {

// TODO(BuscarFraseConComo): not built yet; answers "nothing decided".
TNodoEsp* BuscarFraseConComo(TRegGlobalEsp*, TNodoEsp*) { return {}; }

// TODO(DeshacerComoEnCoordinacion): not built yet; answers "nothing decided".
bool DeshacerComoEnCoordinacion(TArchivosDiccionario*, TRegGlobalEsp*, TNodoEsp*, TNodoEsp*) {
  return {};
}

namespace {

// The kind number used in signatures; tables are indexed from 0, so kind 4 lives in Memos[3].
constexpr uint8_t kMemo = 4;

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// Types 1 to 37 each reach exactly one rule; 0 and anything above 37 fail without touching the
// output.
bool Despachar(const TContextoDeClausula& c, int32_t p, TNodoEsp*& salida) {
  const uint8_t t = c.TipoDeClausula;
  if (t == 1 || t == 2) return CompletarClausulaTipos1y2(c, p, salida);
  if (t == 3) return CompletarClausulaTipo3(c, p, salida);
  if (t == 4) return CompletarClausulaTipo4(c, p, salida);
  if (t == 5 || t == 7 || t == 12 || t == 15) return CompletarClausulaTipos5_7_12_15(c, p, salida);
  if (t == 6 || Entre(t, 8, 11) || t == 13 || t == 14) {
    return CompletarClausulaTipos6_8a11_13_14(c, p, salida);
  }
  if (t == 16 || t == 17 || t == 19) return CompletarClausulaTipos16_17_19(c, p, salida);
  if (t == 18) return CompletarClausulaTipo18(c, p, salida);
  if (Entre(t, 20, 24)) return CompletarClausulaTipos20a24(c, p, salida);
  if (Entre(t, 25, 37)) return CompletarClausulaTipos25a37(c, p, salida);
  return false;
}

// The last word is set one before the first, so the node covers no words: at p = 5 it spans 5 to
// 4.
TNodoEsp* NodoImplicito(TRegGlobalEsp* e, uint8_t tipo, int32_t p) {
  TNodoEsp* n = CrearNodo(e, tipo, 0);
  n->PrimeraPalabra = p;
  n->UltimaPalabra = p - 1;
  n->Insertado = n->Oculto = n->Implicito = 1;
  return n;
}

// An object nobody wrote, so that a transitive pattern stands and the
// English shows nothing for it.
TNodoEsp* ObjetoImplicito(const TContextoDeClausula& c, int32_t p) {
  TRegGlobalEsp* e = c.Estado;
  TNodoEsp* grupo = NodoImplicito(e, nodo::kGrupoDeComplementos, p);
  TNodoEsp* frase = NodoImplicito(e, nodo::kFrasePronominal, p);
  TNodoEsp* nominal = NodoImplicito(e, nodo::kGrupoNominal, p);
  // The noun alone points at a real word, the verb's first, while the nodes around it have empty
  // spans at p.
  TNodoEsp* nombre = NodoImplicito(e, nodo::kSustantivo, c.Verbo->PrimeraPalabra);
  nombre->UltimaPalabra = c.Verbo->PrimeraPalabra;
  for (TNodoEsp* n : {frase, nominal, nombre}) {
    n->Persona = 3;
    n->Genero = 1;
  }
  AgregarHijo(nominal, nombre);
  AgregarHijo(frase, nominal);
  AgregarHijo(grupo, frase);
  grupo->Persona = 3;
  grupo->Genero = 1;
  TNodoEsp* contenedor = nullptr;
  TNodoEsp* conA = nullptr;
  uint8_t objetos = 1;
  // Complements other than the missing object may still follow the verb; their nodes are copied
  // into the group and the container is freed.
  if (ReconocerComplementosDeClausula(c, p, objetos, 0, 0, 0, contenedor, conA)) {
    CopiarHijosANodo(e, contenedor, grupo);
    grupo->UltimaPalabra = p + ContarPalabrasDeNodo(contenedor);
    // With written words inside, the group itself must no longer count as inserted or hidden; the
    // invented phrase below it stays so.
    grupo->Insertado = grupo->Oculto = 0;
    LiberarListaDeNodos(e, contenedor);
  }
  return grupo;
}

// No object is invented in relative mode or when the verb has a clitic or a pronominal reading,
// since each of these can account for the object's absence.
bool PuedeLlevarObjetoImplicito(const TContextoDeClausula& c) {
  const TNodoEsp* v = c.Verbo;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  return c.ModoRelativo == 0 && v->CliticoPrimero == 0 && v->CliticoSegundo == 0 &&
         !TieneSePronominalLectura(c.Estado, w, r) && !EsVerboTerceraPersonaConCliticoSimple(c.Estado, w, r);
}

}  // namespace

bool ReconocerGrupoDeComplementos(const TContextoDeClausula& c, int32_t p, TNodoEsp*& salida) {
  salida = nullptr;
  TRegGlobalEsp* e = c.Estado;
  if (e == nullptr || c.Verbo == nullptr) return false;
  // Only six bytes are given; the signature pads the rest of this kind's thirteen with 0, so the
  // order here must stay fixed.
  const std::array<uint8_t, 6> bytes{c.TipoDeClausula, c.TipoDeClausula, c.Pasada,
                                     c.IndicadorA, c.IndicadorB, c.ModoRelativo};
  const std::array<const TNodoEsp*, 3> nodos{c.Sujeto, c.SujetoA, c.SujetoB};
  const std::array<int32_t, 1> enteros{c.PalabraRelativa};
  TLlamadaMemo llamada;
  llamada.Bytes = bytes;
  llamada.Enteros = enteros;
  llamada.Personales = nodos;
  llamada.Resumido = c.Verbo;
  llamada.Par = c.Par;
  TColeccion*& tabla = e->Memos[kMemo - 1];
  TNodoEsp* verboGuardado = nullptr;
  const TEntradaMemo* entrada = nullptr;
  bool conflicto = false;
  if (BuscarEnMemo4(e, tabla, p, llamada, salida, verboGuardado, entrada, conflicto)) {
    ++e->AciertosDeMemoDeClausula;
    // A conflicting hit counts as a failure, and both trees handed out by the lookup must be freed
    // here.
    if (conflicto) {
      LiberarListaDeNodos(e, salida);
      LiberarListaDeNodos(e, verboGuardado);
      return false;
    }
    // A rule may change the verb's reading while it runs. No rule runs on a hit, so the stored
    // values are put back by hand.
    if (verboGuardado != nullptr) {
      c.Verbo->LecturaElegida = verboGuardado->LecturaElegida;
      c.Verbo->PalabraReferencia = verboGuardado->PalabraReferencia;
      LiberarListaDeNodos(e, verboGuardado);
    }
    return salida != nullptr;
  }
  ++e->FallosDeMemoDeClausula;
  bool hecho = c.TipoDeClausula != 0 && Despachar(c, p, salida);
  if (!hecho && (c.TipoDeClausula == 1 || c.TipoDeClausula == 2) && PuedeLlevarObjetoImplicito(c)) {
    salida = ObjetoImplicito(c, p);
    hecho = true;
  }
  if (!hecho) LiberarListaDeNodos(e, salida);
  // Set only after the rule has run, so that the copy kept in the signature shows the verb as the
  // rule left it.
  llamada.Copiado = c.Verbo;
  TFirmaMemo* firma = CrearFirmaMemo(e, kMemo, p, llamada);
  TNodoEsp* copia = nullptr;
  if (hecho) CopiarArbol(e, salida, copia, false, nullptr);
  // The table takes over the signature and the copy; a null copy records that nothing was found.
  GuardarEnMemo(e, tabla, p, firma, kMemo, copia);
  return hecho;
}

}  // namespace parlino
