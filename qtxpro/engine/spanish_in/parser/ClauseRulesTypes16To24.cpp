#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes16To24.h"

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/english_out/TreeNodes.h"
#include "qtxpro/engine/spanish_in/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_in/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_in/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_in/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_in/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_in/parser/ParserServices.h"
#include "qtxpro/engine/spanish_in/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_in/parser/WordNodes.h"

namespace parlino {

namespace {

bool VerboEs(const TReglaDeClausula& r, const char* forma) {
  const TNodoEsp* v = r.c.Verbo;
  return v != nullptr && LecturaTieneFormaEspanola(r.e, v->PrimeraPalabra, v->LecturaElegida, forma);
}

TNodoEsp* FraseAdjetival(TReglaDeClausula& r, uint8_t persona) {
  TArgumentosDeFraseAdjetival a;
  a.Persona = persona;
  a.Nivel = r.c.Nivel;
  TNodoEsp* n = nullptr;
  if (!ReconocerFraseAdjetivalEspanola(r.ctx, r.e, r.pos, a, n)) n = nullptr;
  return n;
}

// "como" + noun phrase after the attribute: the preposition and the
// phrase's members join the group.
void PasoComo(TReglaDeClausula& r) {
  if (!PalabraPuedeSerCategoriaConForma(r.ctx, r.e, r.pos, 'G', 0, {"como"})) return;
  const uint8_t lectura = r.e->LecturaSeleccionada;
  const int32_t como = r.pos;
  ++r.pos;
  TNodoEsp* frase = r.FraseNominal();
  if (frase == nullptr) {
    --r.pos;
    return;
  }
  AgregarHijo(r.grupo, CrearHojaDePalabra(r.e, nodo::kPreposicion, como, lectura));
  CopiarHijosANodo(r.e, frase, r.grupo);
  r.pos += ContarPalabrasDeNodo(frase);
  LiberarListaDeNodos(r.e, frase);
}

// The copula's own collection: a lone leading comma or a predicative list
// that is all the collector found stays out of the clause.
void RecogerTrasCopula(TReglaDeClausula& r) {
  TNodoEsp* contenedor = nullptr;
  TNodoEsp* conA = nullptr;
  uint8_t objetos = 0;
  if (!ReconocerComplementosDeClausula(r.c, r.pos, objetos, 1, 0, 0, contenedor, conA)) return;
  const TNodoEsp* primero = contenedor->PrimerHijo;
  const bool fuera = primero != nullptr &&
                     (primero->Tipo == nodo::kComa ||
                      (primero->Tipo == nodo::kAdverbial && primero->UltimaPalabra == contenedor->UltimaPalabra));
  if (!fuera) {
    CopiarHijosANodo(r.e, contenedor, r.grupo);
    r.pos += ContarPalabrasDeNodo(contenedor);
  }
  LiberarListaDeNodos(r.e, contenedor);
}

// In the first pass the verb may head an expression whose words follow
// predicative lists ("estar a punto de"): each list is taken until the verb
// grew. The words the verb took.
int32_t PredicativosHastaExpresion(TReglaDeClausula& r) {
  while (r.c.Pasada == 1 && !r.reexaminado) {
    const int32_t antes = r.pos;
    if (r.Reexaminar()) return static_cast<uint8_t>(r.pos - antes);
    r.reexaminado = false;
    TArgumentosDeListaDePredicativos a;
    a.Verbo = r.c.Verbo;
    a.Nivel = r.c.Nivel;
    TNodoEsp* lista = nullptr;
    if (!ReconocerListaDePredicativos(r.ctx, r.e, r.pos, a, lista) || lista == nullptr) {
      LiberarListaDeNodos(r.e, lista);
      break;
    }
    r.Agregar(lista);
  }
  return 0;
}

bool EsFinita(const TReglaDeClausula& r) {
  const TNodoEsp* v = r.c.Verbo;
  const uint8_t t = ObtenerTiempoVerbalDeLectura(r.e, v->PrimeraPalabra, v->LecturaElegida);
  return t != 0 && t != 20 && t != 21;
}

}  // namespace

bool CompletarClausulaTipos16_17_19(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  if (c.Verbo == nullptr) return r.Fallo(salida);
  // A passive "ser" + participle clause and the subordinate clause of type
  // 19 come from the non-finite and subordinate clause recognizers, which
  // find none yet: type 19 cannot be completed.
  if (c.TipoDeClausula == 19) return r.Fallo(salida);
  const int32_t tomadas = PredicativosHastaExpresion(r);
  const uint8_t persona = EsFinita(r) ? c.Verbo->PersonaVerbo : 10;
  int32_t incisos = 0;
  TNodoEsp* inciso = nullptr;
  if (ServiciosDe(r.e).ReconocerInciso(r.ctx, r.e, r.pos, c.Nivel, inciso) && inciso != nullptr) {
    if (inciso->PrimerHijo != nullptr && inciso->PrimerHijo->Tipo == nodo::kFrasePreposicional) {
      LiberarListaDeNodos(r.e, inciso);
    } else {
      incisos = ContarPalabrasDeNodo(inciso);
      r.Agregar(inciso);
    }
  } else {
    LiberarListaDeNodos(r.e, inciso);
  }
  if (TNodoEsp* frase = FraseAdjetival(r, persona); frase != nullptr) {
    r.Agregar(frase);
    PasoComo(r);
  }
  if (VerboEs(r, "estar") || VerboEs(r, "ser")) {
    if (c.Verbo->PalabraReferencia == -1) r.Reexaminar();
    RecogerTrasCopula(r);
  }
  if (r.pos == posicion + tomadas + incisos) return r.Fallo(salida);
  return r.Exito(salida);
}

bool CompletarClausulaTipo18(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  if (c.Verbo == nullptr) return r.Fallo(salida);
  if (TNodoEsp* frase = FraseAdjetival(r, c.Verbo->PersonaVerbo); frase != nullptr) r.Agregar(frase);
  if (VerboEs(r, "estar")) {
    TNodoEsp* conA = nullptr;
    r.Recoger(0, 0, 0, conA);
  }
  if (r.pos == posicion) return r.Fallo(salida);
  TNodoEsp* objeto = r.FraseNominal();
  if (objeto == nullptr) return r.Fallo(salida);
  // A lone "que" opens a clause ("es probable que llueva"), it is no object.
  if (ContarPalabrasDeNodo(objeto) == 1 &&
      PalabraPuedeSerCategoriaConForma(r.ctx, r.e, objeto->PrimeraPalabra, 'B', 0, {"que"})) {
    LiberarListaDeNodos(r.e, objeto);
    return r.Fallo(salida);
  }
  r.Agregar(objeto);
  return r.Exito(salida);
}

}  // namespace parlino
