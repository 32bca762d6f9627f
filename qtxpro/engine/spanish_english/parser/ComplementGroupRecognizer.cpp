#include "qtxpro/engine/spanish_english/parser/ComplementGroupRecognizer.h"

#include <array>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes16To24.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes25To37.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes5To15.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

TNodoEsp* BuscarFraseConComo(TRegGlobalEsp* estado, TNodoEsp* fraseNominal) {
  if (fraseNominal == nullptr || fraseNominal->Tipo != nodo::kFraseNominal) return nullptr;
  for (TNodoEsp* h = fraseNominal->PrimerHijo; h != nullptr; h = h->Siguiente) {
    const TNodoEsp* p = h->PrimerHijo;
    if (h->Tipo == nodo::kFrasePreposicional && p != nullptr && p->Tipo == nodo::kPreposicion &&
        NodoTieneFormaEspanola(estado, p, "como")) {
      return h;
    }
  }
  return nullptr;
}

bool DeshacerComoEnCoordinacion(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                                TNodoEsp* fraseNominal, TNodoEsp* fraseConComo) {
  if (fraseNominal == nullptr || fraseConComo == nullptr) return false;
  bool encontrado = false;
  TNodoEsp* anterior = BuscarHermanoAnterior(fraseNominal, fraseConComo, encontrado);
  if (!encontrado) return false;
  const int32_t palabra = fraseConComo->PrimeraPalabra;
  if (!PalabraPuedeSerCategoria(contexto, estado, palabra, 'B', 0)) return false;
  TNodoEsp* conjuncion =
      CrearHojaDePalabra(estado, nodo::kConjuncion, palabra, estado->LecturaSeleccionada);
  // The conjunction reading of "como" is "as", which between two members
  // of a subject says nothing English ("Juan as María eat"): the word
  // now joins them as "y" does.
  conjuncion->Texto1.AssignPChar("and");
  // What the phrase held after its preposition moves up beside the
  // conjunction; the preposition stays behind and goes with the phrase.
  TNodoEsp* preposicion = fraseConComo->PrimerHijo;
  TNodoEsp* movidos = preposicion;
  if (preposicion != nullptr && preposicion->Tipo == nodo::kPreposicion) {
    movidos = preposicion->Siguiente;
    preposicion->Siguiente = nullptr;
  } else {
    fraseConComo->PrimerHijo = nullptr;
  }
  conjuncion->Padre = fraseNominal;
  conjuncion->Siguiente = movidos;
  TNodoEsp* ultimo = conjuncion;
  for (TNodoEsp* m = movidos; m != nullptr; m = m->Siguiente) {
    m->Padre = fraseNominal;
    ultimo = m;
  }
  ultimo->Siguiente = fraseConComo->Siguiente;
  if (anterior != nullptr) {
    anterior->Siguiente = conjuncion;
  } else {
    fraseNominal->PrimerHijo = conjuncion;
  }
  fraseConComo->Siguiente = nullptr;
  fraseConComo->Padre = nullptr;
  LiberarListaDeNodos(estado, fraseConComo);
  if (movidos != nullptr) {
    AcumularConcordanciaDeCoordinacion(fraseNominal, movidos->Persona, movidos->Genero,
                                       movidos->TipoSemantico, movidos->CampoTematico);
  }
  return true;
}

namespace {

// The first "por" in preorder, passing into phrases but not into clauses,
// whose own "por" is none of the agent's business.
TNodoEsp* PrimerPor(const TRegGlobalEsp* e, TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kPreposicion && NodoTieneFormaEspanola(e, n, "por")) return n;
    const bool clausula = n->Tipo == nodo::kClausula || n->Tipo == nodo::kClausulaRelativa ||
                          n->Tipo == nodo::kRelativaQuienComo || n->Tipo == nodo::kConstruccionConNexo ||
                          n->Tipo == nodo::kClausulaInfinitiva || n->Tipo == nodo::kClausulaDeInfinitivo;
    if (clausula) continue;
    if (TNodoEsp* p = PrimerPor(e, n->PrimerHijo)) return p;
  }
  return nullptr;
}

// The first adjective or verb word of the subtree, in preorder.
const TNodoEsp* PrimerAdjetivoOVerbo(const TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kAdjetivo || n->Tipo == nodo::kVerbo) return n;
    if (const TNodoEsp* h = PrimerAdjetivoOVerbo(n->PrimerHijo)) return h;
  }
  return nullptr;
}

}  // namespace

void TraducirPorComoBy(TRegGlobalEsp* estado, TNodoEsp* frase) {
  if (frase == nullptr) return;
  TNodoEsp* por = PrimerPor(estado, frase->PrimerHijo);
  if (por != nullptr) por->Texto1.AssignPChar("by");
}

bool EsComplementoDeParticipio(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                               const TNodoEsp* verbo, const TNodoEsp* complemento) {
  if (verbo == nullptr || complemento == nullptr || complemento->PrimerHijo == nullptr) return false;
  if (ObtenerSubcategoriaDeLectura(estado, verbo->PrimeraPalabra, verbo->LecturaElegida) != 6) return false;
  const TNodoEsp* primero = complemento->PrimerHijo;
  if (primero->Tipo != nodo::kComparacion && primero->Tipo != nodo::kClausulaDeInfinitivo) return false;
  const TNodoEsp* palabra = PrimerAdjetivoOVerbo(primero->PrimerHijo);
  if (palabra == nullptr) return false;
  return ObtenerTiempoDeNodo(estado, palabra) == tiempo::kParticipio ||
         PalabraPuedeSerCategoriaConTiempo(contexto, estado, palabra->PrimeraPalabra, 'A',
                                           tiempo::kParticipio, 0, 0);
}

namespace {

constexpr uint8_t kMemo = 4;

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

bool Despachar(const TContextoDeClausula& c, int32_t p, TNodoEsp*& salida) {
  const uint8_t t = c.TipoDeClausula;
  if (!ComprobarInicioDeClausula(c.Estado, p, c.Verbo, nullptr, t, c.Pasada, c.ModoRelativo, c.IndicadorA,
                                 c.IndicadorB)) {
    return false;
  }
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
  if (ReconocerComplementosDeClausula(c, p, objetos, 0, 0, 0, contenedor, conA)) {
    TrasladarHijosANodo(e, contenedor, grupo);
    grupo->UltimaPalabra = p + ContarPalabrasDeNodo(contenedor);
    grupo->Insertado = grupo->Oculto = 0;
    LiberarListaDeNodos(e, contenedor);
  }
  return grupo;
}

bool PuedeLlevarObjetoImplicito(const TContextoDeClausula& c) {
  const TNodoEsp* v = c.Verbo;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t r = v->LecturaElegida;
  return c.ModoRelativo == 0 && v->CliticoPrimero == 0 && v->CliticoSegundo == 0 &&
         !TieneSePronominalLectura(c.Estado, w, r) && !EsVerboTerceraPersonaConCliticoSimple(c.Estado, w, r);
}

// Types 1 and 2 found no object: when a clause coordinated after the verb
// takes over ("tiene y vende coches"), this pattern gives way to it;
// otherwise an implicit object stands in. False with nothing in the first
// case.
bool ObjetoImplicitoOCoordinada(const TContextoDeClausula& c, int32_t p, TNodoEsp*& salida) {
  TContextoDeClausula reintento = c;
  reintento.Reintento = 1;
  TNodoEsp* coordinada = nullptr;
  const bool hay = CompletarClausulaTipos1y2(reintento, p, coordinada);
  LiberarListaDeNodos(c.Estado, coordinada);
  if (hay) return false;
  salida = ObjetoImplicito(c, p);
  return true;
}

// The agent of a passive after a participle complement ("abierta por el
// viento"): its phrase joins the complement, whose span grows to take it.
void AgregarComplementoAgente(const TContextoDeClausula& c, TNodoEsp* complemento) {
  TRegGlobalEsp* e = c.Estado;
  const int32_t tras = complemento->UltimaPalabra;
  if (!PalabraPuedeSerCategoriaConForma(c.Contexto, e, tras, 'G', 0, {"por"})) return;
  TArgumentosDeFrasePreposicional a;
  a.Nivel = c.Nivel + 1;
  TNodoEsp* agente = nullptr;
  if (!ReconocerFrasePreposicional(c.Contexto, e, tras, a, agente) || agente == nullptr) {
    LiberarListaDeNodos(e, agente);
    return;
  }
  TraducirPorComoBy(e, agente);
  complemento->UltimaPalabra = tras + ContarPalabrasDeNodo(agente);
  AgregarHijo(complemento, agente);
}

// Every "por" among the complement's phrases and those of its participle
// clauses reads "by".
void PorDeComplementoComoBy(TRegGlobalEsp* e, TNodoEsp* complemento) {
  for (TNodoEsp* h = complemento->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePreposicional) {
      TraducirPorComoBy(e, h);
    } else if (h->Tipo == nodo::kClausulaDeInfinitivo) {
      for (TNodoEsp* g = h->PrimerHijo; g != nullptr; g = g->Siguiente) {
        if (g->Tipo == nodo::kGrupoDeComplementos) PorDeComplementoComoBy(e, g);
      }
    }
  }
}

}  // namespace

bool ReconocerGrupoDeComplementos(const TContextoDeClausula& c, int32_t p, TNodoEsp*& salida) {
  salida = nullptr;
  TRegGlobalEsp* e = c.Estado;
  if (e == nullptr || c.Verbo == nullptr) return false;
  const uint8_t t = c.TipoDeClausula;
  // Every flag a rule reads is part of the key: a failure of the first sweep
  // must not answer the second, which asks for a coordinated clause
  // instead, nor a strict call the tolerant one that follows it (flags F
  // and G let a rule go on past a stray phrase).
  const std::array<uint8_t, 10> bytes{t,           c.TipoRector,  c.Pasada,
                                      c.IndicadorA, c.IndicadorB,  c.ModoRelativo,
                                      c.Reintento,  c.IndicadorF,  c.IndicadorG,
                                      c.IndicadorDeReconocedor};
  const std::array<const TNodoEsp*, 5> nodos{c.Sujeto, c.SujetoA, c.SujetoB, c.Antecedente, c.ContextoB};
  const std::array<int32_t, 1> enteros{c.PalabraRelativa};
  TLlamadaMemo llamada;
  llamada.Bytes = bytes;
  llamada.Enteros = enteros;
  llamada.Personales = nodos;
  llamada.Resumido = c.Verbo;
  llamada.Par = c.Par;
  TColeccion*& tabla = e->Memos[kMemo - 1];
  const TVerboDeMemo* verboGuardado = nullptr;
  const TEntradaMemo* entrada = nullptr;
  bool conflicto = false;
  bool respaldo = false;
  if (BuscarEnMemo4(e, tabla, p, llamada, salida, verboGuardado, entrada, conflicto)) {
    ++e->AciertosDeMemoDeClausula;
    if (conflicto) {
      LiberarListaDeNodos(e, salida);
      return false;
    }
    if (salida != nullptr) {
      if (verboGuardado != nullptr) {
        c.Verbo->LecturaElegida = verboGuardado->LecturaElegida;
        c.Verbo->PalabraReferencia = verboGuardado->PalabraReferencia;
      }
      return true;
    }
    // A failure stored for another reading that the memo holds for the same
    // is only partly this call's: the rule itself would fail again, but
    // what stands in for a missing object depends on the reading's own
    // clitics and "se".
    respaldo = (t == 1 || t == 2) && verboGuardado != nullptr &&
               verboGuardado->LecturaElegida != c.Verbo->LecturaElegida;
    if (!respaldo) return false;
  } else {
    ++e->FallosDeMemoDeClausula;
  }
  bool hecho = t != 0 && !respaldo && Despachar(c, p, salida);
  if (!hecho && (t == 1 || t == 2) && c.Reintento == 0 && PuedeLlevarObjetoImplicito(c)) {
    LiberarListaDeNodos(e, salida);
    hecho = ObjetoImplicitoOCoordinada(c, p, salida);
  }
  if (hecho && t == 18 && EsComplementoDeParticipio(c.Contexto, e, c.Verbo, salida)) {
    AgregarComplementoAgente(c, salida);
  }
  if (hecho && (t == 16 || t == 17 || t == 19) && EsComplementoDeParticipio(c.Contexto, e, c.Verbo, salida)) {
    PorDeComplementoComoBy(e, salida);
  }
  if (!hecho) LiberarListaDeNodos(e, salida);
  // A success is found again from the complement's first word.
  const int32_t clave = hecho && salida != nullptr && salida->PrimeraPalabra >= 0 ? salida->PrimeraPalabra : p;
  llamada.Copiado = c.Verbo;
  TFirmaMemo* firma = CrearFirmaMemo(e, kMemo, clave, llamada);
  TNodoEsp* copia = nullptr;
  if (hecho) CopiarArbol(e, salida, copia, false, nullptr);
  GuardarEnMemo(e, tabla, clave, firma, kMemo, copia);
  return hecho;
}

}  // namespace parlino
