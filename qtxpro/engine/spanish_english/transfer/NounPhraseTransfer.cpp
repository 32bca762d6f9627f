#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"

#include <initializer_list>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SmallReadingWordQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/NounGroupTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {
namespace {

bool Lee(const TRegGlobalEsp* e, const TNodoEsp* n, std::initializer_list<const char*> formas) {
  if (n == nullptr || n->PrimerHijo != nullptr) return false;
  for (const char* f : formas) {
    if (LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, f)) return true;
  }
  return false;
}

void PonerIngles(TRegGlobalEsp* e, const TNodoEsp* n, const char* texto) {
  PonerFormaInglesaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida, texto);
}

TNodoEsp* PrimerHijoDe(TNodoEsp* n, uint8_t tipo) {
  for (TNodoEsp* h = n != nullptr ? n->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == tipo) return h;
  }
  return nullptr;
}

TNodoEsp* GrupoDe(TNodoEsp* n) {
  if (n == nullptr) return nullptr;
  if (n->Tipo == nodo::kGrupoNominal) return n;
  if (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal) return PrimerHijoDe(n, nodo::kGrupoNominal);
  return nullptr;
}

TNodoEsp* PrimeraHoja(TNodoEsp* n) {
  while (n != nullptr && n->PrimerHijo != nullptr) n = n->PrimerHijo;
  return n;
}

// A noun the parser supplied ("el de Juan", "los que vienen").
bool EsNombreOculto(const TNodoEsp* n) {
  return n != nullptr && (n->Tipo == nodo::kGrupoNominal || n->Tipo == nodo::kSustantivo) && n->Oculto != 0;
}

// Takes the node out of the holder's children; false when it is not there.
bool DesenlazarDe(TNodoEsp* padre, TNodoEsp* n) {
  if (padre == nullptr || n == nullptr) return false;
  bool encontrado = false;
  TNodoEsp* antes = BuscarHermanoAnterior(padre, n, encontrado);
  if (!encontrado) return false;
  if (antes != nullptr) {
    antes->Siguiente = n->Siguiente;
  } else {
    padre->PrimerHijo = n->Siguiente;
  }
  n->Siguiente = nullptr;
  return true;
}

bool Desenlazar(TNodoEsp* n) { return n != nullptr && DesenlazarDe(n->Padre, n); }

void InsertarDespues(TNodoEsp* ancla, TNodoEsp* n) {
  n->Siguiente = ancla->Siguiente;
  ancla->Siguiente = n;
  n->Padre = ancla->Padre;
}

TNodoEsp* ClausulaQueContiene(TNodoEsp* n) {
  for (TNodoEsp* p = n != nullptr ? n->Padre : nullptr; p != nullptr; p = p->Padre) {
    if (p->Tipo == nodo::kClausula) return p;
  }
  return nullptr;
}

// "al llegar": the verb of the sentence whose time the infinitive takes.
TNodoEsp* VerboPrincipal(TNodoEsp* frase) {
  TNodoEsp* padre = frase->Padre;
  if (padre == nullptr) return nullptr;
  if (padre->Tipo == nodo::kRaiz) {
    for (TNodoEsp* h = padre->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kClausula) return BuscarVerboDeClausula(h);
    }
    return nullptr;
  }
  if (padre->Tipo == nodo::kGrupoDeComplementos) return BuscarVerboDeClausula(ClausulaQueContiene(frase));
  return nullptr;
}

// An infinitive clause after a preposition: "al llegar" reads "when"
// with the tense of the main verb; "antes de salir" takes a gerund.
void InfinitivaTrasPreposicion(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* frase, TNodoEsp* prep,
                               TNodoEsp* q) {
  TNodoEsp* articulo = prep->Siguiente;
  if (Lee(e, prep, {"a"}) && articulo != nullptr && articulo->Tipo == nodo::kArticulo && Lee(e, articulo, {"el"})) {
    TNodoEsp* v = BuscarVerboDeClausulaTipo13(e, q);
    prep->Oculto = 0;
    q->Oculto = 0;
    articulo->Oculto = 1;
    if (EsPalabraIndecisa(e, prep->PrimeraPalabra, 0)) PonerIngles(e, prep, "when");
    TNodoEsp* clausula = ClausulaQueContiene(frase);
    TNodoEsp* pronominal = clausula != nullptr ? BuscarFrasePronominalDeClausula(e, clausula) : nullptr;
    const bool conNominal = clausula != nullptr && BuscarFraseNominalDeClausula(clausula) != nullptr;
    auto moverPronominal = [&] {
      if (pronominal != nullptr && v != nullptr && Desenlazar(pronominal)) InsertarDespues(v, pronominal);
    };
    if (v != nullptr && (EsPronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida) || conNominal)) {
      if (TNodoEsp* m = VerboPrincipal(frase)) {
        moverPronominal();
        if (conNominal) v->SujetoPropio = 0;
        PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida,
                                   ObtenerTiempoVerbalDeLectura(e, m->PrimeraPalabra, m->LecturaElegida));
      }
    } else if (v != nullptr) {
      moverPronominal();
      v->SujetoPropio = 1;
      MarcarInfinitivoDeClausula(e, q, 1);
    }
  } else if (!Lee(e, prep, {"para", "por"}) &&
             !LecturaTieneFormaInglesa(e, prep->PrimeraPalabra, prep->LecturaElegida, "to") &&
             !TerminaFormaInglesaDeLecturaEn(e, prep->PrimeraPalabra, prep->LecturaElegida, 3, " to")) {
    q->Oculto = 0;
    MarcarInfinitivoDeClausula(e, q, 1);
  }
  ServiciosDe(e).TransferirClausula(ctx, e, frase, q);
  q->Transferido = 1;
}

// "de lo que", "con el que": the article stands for a noun left out before
// a relative clause.
void ArticuloTrasPreposicion(TRegGlobalEsp* e, TNodoEsp* prep, TNodoEsp* q) {
  TNodoEsp* n = q->Siguiente;
  if (!EsNombreOculto(n) || n->Siguiente == nullptr) return;
  TNodoEsp* x = n->Siguiente;
  if (x->Tipo == nodo::kClausulaRelativa) {
    TNodoEsp* primera = PrimeraHoja(x);
    if (Lee(e, q, {"lo"})) {
      q->Oculto = 1;
      if (primera != nullptr) PonerIngles(e, primera, "what");
      SujetoPropioSinAntecedente(PrimerHijoDe(x, nodo::kClausula));
    } else {
      PonerIngles(e, q, n->Persona == 6 ? "the ones" : "the one");
      if (primera != nullptr) PonerIngles(e, primera, "that");
    }
  } else if (x->Tipo == nodo::kConjuncion && Lee(e, q, {"lo"}) && Lee(e, x, {"que"}) && x->Siguiente != nullptr &&
             x->Siguiente->Tipo == nodo::kClausula) {
    q->Oculto = 1;
    x->Oculto = 1;
    PonerIngles(e, prep, Lee(e, prep, {"con"}) ? "with which" : "so that");
    SujetoPropioSinAntecedente(x->Siguiente);
  }
}

void PronombreTrasPreposicion(TRegGlobalEsp* e, TNodoEsp* prep, TNodoEsp* q) {
  TNodoEsp* n = q->Siguiente;
  if (!EsNombreOculto(n) || n->Siguiente == nullptr) return;
  TNodoEsp* x = n->Siguiente;
  if (x->Tipo == nodo::kClausulaRelativa) {
    PonerIngles(e, q, n->Persona == 6 ? "the ones that" : "the one that");
  } else if (Lee(e, q, {"lo cual"}) && x->Tipo == nodo::kClausula && x->Siguiente != nullptr) {
    q->Oculto = 1;
    PonerIngles(e, prep, Lee(e, prep, {"con"}) ? "with which" : "so that");
    SujetoPropioSinAntecedente(x);
  }
}

// Moves the node out of the owner's children into the group, before B (at
// the front when B is not one of the group's children); false when the
// owner does not hold it.
bool TrasladarAGrupo(TNodoEsp* dueno, TNodoEsp* n, TNodoEsp* g, TNodoEsp* b) {
  if (!DesenlazarDe(dueno, n)) return false;
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(g, b, encontrado);
  if (encontrado && previo != nullptr) {
    n->Siguiente = previo->Siguiente;
    previo->Siguiente = n;
  } else {
    n->Siguiente = g->PrimerHijo;
    g->PrimerHijo = n;
  }
  n->Padre = g;
  return true;
}

bool IncluyeCosa(uint8_t t) { return t == 1 || t == 4 || t == 5 || t == 6; }
bool IncluyeConcepto(uint8_t t) { return t == 2 || t == 4 || t == 5 || t == 7; }
bool IncluyePersona(uint8_t t) { return t == 3 || t == 5 || t == 6 || t == 7; }

// "los de la casa" -> "the ones belonging to the house", "todos los de
// Juan" -> "all of the ones belonging to Juan", "los de Madrid" -> "the ones
// from Madrid".
bool NombreElidido(TRegGlobalEsp* e, TNodoEsp* g) {
  TNodoEsp* elidido = BuscarSustantivoElididoAntesDeDe(e, g);
  if (elidido == nullptr || elidido->Padre != g) return false;
  const bool plural = elidido->Persona == 6;
  const char* nombre = plural ? "ones" : "one";
  bool unida = false;
  if (EsTodosLosDe(e, g, unida)) {
    if (unida) {
      const TNodoEsp* todos = g->PrimerHijo;
      if (!LecturaTieneFormaInglesa(e, todos->PrimeraPalabra, todos->LecturaElegida, "all of the"))
        nombre = plural ? "the ones" : "the one";
    } else if (TNodoEsp* articulo = PrimerHijoDe(g, nodo::kArticulo)) {
      articulo->Oculto = 0;
    }
  }
  bool encontrado = false;
  if (TNodoEsp* antes = BuscarHermanoAnterior(g, elidido, encontrado)) PonerTextoDespuesEnUltimaHoja(e, antes, nombre, 0);
  TNodoEsp* de = g->Siguiente != nullptr && g->Siguiente->Tipo == nodo::kFrasePreposicional ? g->Siguiente->PrimerHijo : nullptr;
  // People "of" a place come from it: "los de Madrid" are "the ones from
  // Madrid", not ones "belonging to" it.
  if (de != nullptr && de->Tipo == nodo::kPreposicion && Lee(e, de, {"de"}))
    PonerIngles(e, de, FrasePreposicionalConNombreDeLugar(e, g->Siguiente) ? "from" : "belonging to");
  return true;
}

// "un amigo de los niños" -> "a children's friend"; "un amigo de Juan" ->
// "one of Juan's friends".
void ArticuloDelGenitivo(TRegGlobalEsp* e, TNodoEsp* g, TNodoEsp* c) {
  TNodoEsp* gc = PrimerHijoDe(c, nodo::kGrupoNominal);
  if (ObtenerTipoDeDeterminanteDeFrase(e, g) != 1 || gc == nullptr || ObtenerTipoDeDeterminanteDeFrase(e, gc) == 1)
    return;
  TNodoEsp* d1 = PrimerHijoDe(g, nodo::kArticulo);
  if (d1 == nullptr) d1 = PrimerHijoDe(g, nodo::kSustantivo);
  TNodoEsp* d2 = PrimerHijoDe(gc, nodo::kArticulo);
  if (d2 == nullptr) d2 = PrimerHijoDe(gc, nodo::kSustantivo);
  if (d1 != nullptr && d2 != nullptr && ObtenerTipoDeDeterminanteDeFrase(e, gc) == 2) {
    if (d2->Tipo == nodo::kArticulo) {
      TTira forma(1, 1);
      if (d1->Tipo == nodo::kArticulo) CopiarFormaInglesaEnTira(e, d1->PrimeraPalabra, d1->LecturaElegida, forma);
      PonerIngles(e, d2, forma.Data != nullptr ? forma.Data : "");
    } else {
      PonerMarcaInicialEnPrimeraHoja(d2, 0);
      PonerTextoAntesEnPrimeraHoja(e, d2, "a", 1);
    }
    return;
  }
  PonerTextoAntesEnPrimeraHoja(e, c, "one of ", 1);
  if (TNodoEsp* nombre = PrimerHijoDe(g, nodo::kSustantivo))
    PonerNumeroDeFormaDeLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida, 2);
}

// A "de" phrase whose noun group has words of its own after it ("del
// Ejército Rojo de la Unión Soviética", "de los ciudadanos que viven allí"):
// as a genitive its noun would take the "'s" and the rest would hang
// between it and the head ("the Red Army's of the Soviet Union offensive").
bool PoseedorConComplementoPropio(const TNodoEsp* c) {
  const TNodoEsp* ultimo = nullptr;
  for (const TNodoEsp* h = c->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) ultimo = h;
  }
  if (ultimo == nullptr) return false;
  for (const TNodoEsp* h = ultimo->Siguiente; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kComa) return true;
  }
  return false;
}

// Nouns the phrase test counts among the animate that own nothing here: a
// word no dictionary knows, which reads as a noun of subcategory 6 ("la
// interpretación de microexpresiones" is no "microexpresiones's
// interpretation"; a capitalised one reads as a name and owns as one), and
// a body of people with no determiner, which names a kind ("el flujo de
// tráfico" is "traffic flow" or "the flow of traffic").
bool NoEsPoseedor(const TRegGlobalEsp* e, TNodoEsp* c, bool sinDeterminante) {
  TNodoEsp* g = PrimerHijoDe(c, nodo::kGrupoNominal);
  const TNodoEsp* h = PrimerHijoDe(g, nodo::kSustantivo);
  if (h == nullptr) return false;
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida);
  return (sub == 6 && EsLecturaCreadaSinTraduccion(e, h->PrimeraPalabra, h->LecturaElegida)) ||
         (sub == 9 && sinDeterminante);
}

// The group says a superlative ("the tallest", "the most beautiful"): its
// noun group transfer gave a "más" or "menos" the English "most" or
// "least".
bool DiceSuperlativo(const TRegGlobalEsp* e, const TNodoEsp* g) {
  for (const TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if ((Lee(e, h, {"m\xe1s"}) && LecturaTieneFormaInglesa(e, h->PrimeraPalabra, h->LecturaElegida, "most")) ||
        (Lee(e, h, {"menos"}) && LecturaTieneFormaInglesa(e, h->PrimeraPalabra, h->LecturaElegida, "least"))) {
      return true;
    }
  }
  return false;
}

// A superlative whose group ends in its noun, so that a "de" phrase after
// it can say where the noun stands out. A word left after the noun ("las
// copias más antiguas conservadas del documento") puts the phrase with it.
bool SuperlativoConAmbito(const TRegGlobalEsp* e, const TNodoEsp* g) {
  const TNodoEsp* ultimo = g->PrimerHijo;
  while (ultimo != nullptr && ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
  return ultimo != nullptr && ultimo->Tipo == nodo::kSustantivo && DiceSuperlativo(e, g);
}

// The "de" complements after a noun group: a genitive, a modifier put
// before the noun, or left after it.
void Complementos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* g, TNodoEsp* nombre, TNodoEsp* dueno,
                  bool variantePrepositional) {
  const bool compuesto =
      !variantePrepositional && ContarPalabrasDeFormaInglesa(e, nombre->PrimeraPalabra, nombre->LecturaElegida) > 1;
  TNodoEsp* c = g->Siguiente;
  const bool superlativo = SuperlativoConAmbito(e, g);
  // Only a "de" phrase over a noun group is a complement of the noun here:
  // "de" + infinitive ("el honor de conocerle") goes to the phrase's own
  // transfer, which makes the infinitive a gerund.
  while (c != nullptr && c->Tipo == nodo::kFrasePreposicional && EsFraseConDe(e, c) &&
         PrimerHijoDe(c, nodo::kGrupoNominal) != nullptr) {
    TNodoEsp* siguiente = c->Siguiente;
    if (NombreElidido(e, g)) {
      c = siguiente;
      continue;
    }
    // A phrase whose coordinated groups are determined differently ("de pan
    // y del queso") is no single complement: its own walk treats it.
    if (compuesto || !EsFrasePreposicionalCoordinada(ctx, e, c)) {
      c = siguiente;
      continue;
    }
    const bool sinDeterminante = FrasePreposicionalSinDeterminante(ctx, e, c);
    const bool a = FrasePreposicionalConNombrePropioOAnimado(e, c) && !NoEsPoseedor(e, c, sinDeterminante);
    const bool b = FrasePreposicionalConNombreDeLugar(e, c);
    const bool propio = PoseedorConComplementoPropio(c);
    // After a superlative a determined place or thing is where the noun
    // stands out, "in": "el edificio más alto del mundo" is "the tallest
    // building in the world"; a determined plural is the set it is picked
    // from, "of" ("el más alto de los tres"). A phrase with no determiner
    // that names no place is no such scope ("el más claro indicador de
    // envenenamiento").
    if (superlativo && (!a || b) && (!sinDeterminante || b)) {
      if (!FrasePreposicionalPluralDeterminada(e, c)) PonerIngles(e, c->PrimerHijo, "in");
      TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
      c->Transferido = 1;
      c = siguiente;
      continue;
    }
    bool genitivo = false;
    if (sinDeterminante) {
      const bool modificador = variantePrepositional ? (!a || b) : ((!a && !EsFraseConPreposicionTemporal(e, c)) || b);
      if (modificador) {
        if (EvaluarComplementoDeCosa(e, c, nombre) != 0) {
          TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 1, true);
          AnteponerComplemento(e, g, c, dueno, nombre);
        } else {
          TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
        }
      } else if (propio) {
        TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
      } else {
        genitivo = true;
      }
    } else if (!a || b || propio) {
      // Only a person, an animal or a body of people owns with "'s": a
      // thing, a place or an idea stays after the head with "of" ("the end
      // of the war", "the door of the house"), singular or plural.
      TransferirFrasePreposicionalCoordinada(ctx, e, c, false, false, 0, false);
    } else {
      genitivo = true;
    }
    if (genitivo) {
      if (!variantePrepositional) ArticuloDelGenitivo(e, g, c);
      TransferirFrasePreposicionalCoordinada(ctx, e, c, false, true, 0, true);
      OcultarArticuloInicial(e, g);
      AnteponerComplemento(e, g, c, dueno, g->PrimerHijo);
      QuitarMarcasInicialesDeHojas(e, dueno);
    }
    c->Transferido = 1;
    c = siguiente;
  }
  if (c != nullptr && c->Tipo == nodo::kComparacion) MoverComparacionANucleo(e, g, c, dueno, nombre);
}

// "todos vinieron": the English subject goes before "all".
void TodosComoSujeto(TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* n, TNodoEsp* q) {
  auto esTodos = [&](const TNodoEsp* x) {
    return x != nullptr && x->Tipo == nodo::kPronombre && Lee(e, x, {"todos", "todas"});
  };
  const bool sujeto = (esTodos(q) && ContarPalabrasDeNodo(n) == 1) ||
                      (q->Tipo == nodo::kPreposicion && Lee(e, q, {"a"}) &&
                       esTodos(BuscarSiguienteNodoFueraDeSubarbol(q)) && ContarPalabrasDeNodo(n) == 2);
  if (!sujeto || dueno == nullptr) return;
  TNodoEsp* clausula = dueno->Tipo == nodo::kClausula ? dueno
                       : dueno->Tipo == nodo::kGrupoDeComplementos ? ClausulaQueContiene(dueno)
                                                                  : nullptr;
  TNodoEsp* v = clausula != nullptr ? BuscarVerboDeClausula(clausula) : nullptr;
  if (v == nullptr) return;
  const TNodoEsp* pronominal = BuscarFrasePronominalDeClausula(e, clausula);
  if (LecturaTieneFormaEspanola(e, v->PrimeraPalabra, v->LecturaElegida, "ser") && dueno->TipoDePatron < 13 &&
      !IncluyePersona(pronominal != nullptr ? pronominal->TipoSemantico : 0)) {
    return;
  }
  static const char* const kSujetos[] = {"I", "you", "he", "we", "you", "they"};
  const char* sujetoIngles = nullptr;
  if (EsVerboTerceraPersonaConCliticoSimple(e, v->PrimeraPalabra, v->LecturaElegida)) {
    sujetoIngles = ObtenerCliticoDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1) == 4 ? "we" : "they";
  } else {
    const uint8_t persona = ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
    if (persona >= 1 && persona <= 6) sujetoIngles = kSujetos[persona - 1];
  }
  if (sujetoIngles != nullptr) PonerTextoAntesEnPrimeraHoja(e, q, sujetoIngles, 1);
}

// "los niños que les di": the relative's clitic pair in English order, or
// its "a"-phrase as the object.
void CliticosDeRelativa(TRegGlobalEsp* e, TNodoEsp* q) {
  TNodoEsp* clausula = PrimerHijoDe(q, nodo::kClausula);
  TNodoEsp* v = BuscarVerboDeClausula(clausula);
  if (v == nullptr) return;
  const uint8_t par = ObtenerCliticosDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  if (par == 0) return;
  uint8_t p1 = 0;
  uint8_t p2 = 0;
  SepararPersonasDeCliticos(v, par, p1, p2);
  if (TNodoEsp* conA = BuscarComplementoConADeClausula(clausula)) {
    v->CliticoPrimero = 0;
    v->CliticoSegundo = 0;
    PrepararObjetoConA(e, conA);
  } else {
    v->CliticoPrimero = p1;
    v->CliticoPendiente = 1;
    v->CliticoSegundo = 0;
  }
}

}  // namespace

void OcultarArticuloDeGrupo(TRegGlobalEsp*, TNodoEsp* g) {
  for (TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kSustantivo) return;
    if (h->Tipo == nodo::kArticulo) {
      h->Oculto = 1;
      return;
    }
  }
}

void MarcarGenitivoEnNucleos(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  TNodoEsp* g = (n->Tipo == nodo::kFraseNominal || n->Tipo == nodo::kFrasePronominal ||
                 n->Tipo == nodo::kAConFraseNominal)
                    ? PrimerHijoDe(n, nodo::kGrupoNominal)
                    : n;
  for (; g != nullptr; g = g->Siguiente) {
    if (g->Tipo != nodo::kGrupoNominal) continue;
    for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo != nodo::kSustantivo) continue;
      const TNodoEsp* x = h->Siguiente;
      const bool sigueNombre = x != nullptr && x->Tipo == nodo::kSustantivo &&
                               (ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida) == 4 ||
                                ObtenerSubcategoriaDeLectura(e, x->PrimeraPalabra, x->LecturaElegida) == 5);
      if (!sigueNombre) {
        PonerMarcaDeGenitivo(h, 1);
        break;
      }
    }
  }
}

void OcultarArticuloInicial(TRegGlobalEsp*, TNodoEsp* n) {
  TNodoEsp* g = GrupoDe(n);
  if (g != nullptr && g->PrimerHijo != nullptr && g->PrimerHijo->Tipo == nodo::kArticulo) g->PrimerHijo->Oculto = 1;
}

void MostrarArticuloInicial(TRegGlobalEsp*, TNodoEsp* n) {
  TNodoEsp* g = GrupoDe(n);
  if (g != nullptr && g->PrimerHijo != nullptr && g->PrimerHijo->Tipo == nodo::kArticulo) g->PrimerHijo->Oculto = 0;
}

void QuitarMarcasInicialesDeHojas(TRegGlobalEsp* e, TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->PrimerHijo == nullptr) {
      if (ContarPalabrasDeNodo(n) == 1) n->MarcaInicial = 0;
    } else {
      QuitarMarcasInicialesDeHojas(e, n->PrimerHijo);
    }
  }
}

void AnteponerComplemento(TRegGlobalEsp* e, TNodoEsp* g, TNodoEsp* c, TNodoEsp* dueno, TNodoEsp* b) {
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal || c == nullptr || dueno == nullptr) return;
  const bool marca = b != nullptr && b->Tipo == nodo::kSustantivo && b->MarcaInicial != 0;
  if (marca) PonerMarcaInicialEnPrimeraHoja(b, 0);
  // A group led by an adjective ("todos los libros de Juan") keeps it first
  // when the complement has no determiner of its own: "all Juan's books".
  bool enGrupo = false;
  const TNodoEsp* previo = BuscarHermanoAnterior(g, b, enGrupo);
  TNodoEsp* nucleoDeC = PrimerHijoDe(c, nodo::kGrupoNominal);
  if (enGrupo && previo == nullptr && b->Tipo == nodo::kAdjetivo && nucleoDeC != nullptr &&
      ObtenerTipoDeDeterminanteDeFrase(e, nucleoDeC) == 0) {
    TNodoEsp* ancla = b;
    while (ancla->Siguiente != nullptr && ancla->Siguiente->Tipo != nodo::kSustantivo) ancla = ancla->Siguiente;
    if (!DesenlazarDe(dueno, c)) return;
    InsertarDespues(ancla, c);
  } else if (!TrasladarAGrupo(dueno, c, g, b)) {
    return;
  }
  if (marca && ContarPalabrasDeNodo(c) > 1 && c->PrimerHijo != nullptr && c->PrimerHijo->Siguiente != nullptr)
    PonerMarcaInicialEnPrimeraHoja(c->PrimerHijo->Siguiente, 1);
}

bool EmpiezaConTodosLos(TRegGlobalEsp* e, TNodoEsp* g) {
  const TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (h == nullptr || h->Tipo != nodo::kAdjetivo) return false;
  if (Lee(e, h, {"todos los", "todas las", "todo el", "toda la"})) return true;
  return Lee(e, h, {"todos", "todas", "todo", "toda"}) && h->Siguiente != nullptr &&
         h->Siguiente->Tipo == nodo::kArticulo;
}

void TraducirTodos(TRegGlobalEsp* e, TNodoEsp* g, uint8_t tipo) {
  TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (h == nullptr) return;
  const bool nominal = tipo == nodo::kFraseNominal;
  if (Lee(e, h, {"todos los", "todas las", "todo el", "toda la"})) {
    PonerIngles(e, h, nominal ? "all" : "all of the");
  } else if (Lee(e, h, {"todos", "todas", "todo", "toda"}) && h->Siguiente != nullptr &&
             h->Siguiente->Tipo == nodo::kArticulo) {
    PonerIngles(e, h, nominal ? "all" : "all of");
    if (nominal) h->Siguiente->Oculto = 1;
  }
}

namespace {

// "la raíz de todos los males", "el fin de todas las guerras": a set that
// "todos" gives after "de", with nothing after its noun to restrict it, is
// meant in general, which English says with "all" and no article ("of all
// evils", "of all wars"; "of all the evils" points at some named before).
// "todas las reservas de Sudáfrica" and "todos los que vinieron" are
// restricted sets and keep "all the"; a group whose noun was supplied
// ("todos los de la casa") is no set of its own.
void TodosLosGenerico(TRegGlobalEsp* e, TNodoEsp* g) {
  TNodoEsp* todos = g->PrimerHijo;
  if (todos == nullptr || todos->Tipo != nodo::kAdjetivo) return;
  TNodoEsp* articulo = nullptr;
  if (!Lee(e, todos, {"todos los", "todas las"})) {
    if (!Lee(e, todos, {"todos", "todas"}) || todos->Siguiente == nullptr ||
        todos->Siguiente->Tipo != nodo::kArticulo || !Lee(e, todos->Siguiente, {"los", "las"})) {
      return;
    }
    articulo = todos->Siguiente;
  }
  const TNodoEsp* nombre = (articulo != nullptr ? articulo : todos)->Siguiente;
  while (nombre != nullptr && nombre->Tipo == nodo::kAdjetivo) nombre = nombre->Siguiente;
  if (nombre == nullptr || nombre->Tipo != nodo::kSustantivo || nombre->Insertado != 0) return;
  for (const TNodoEsp* x = nombre->Siguiente; x != nullptr; x = x->Siguiente) {
    if (x->Tipo != nodo::kAdjetivo) return;
  }
  const TNodoEsp* tras = g->Siguiente;
  if (tras != nullptr && (tras->Tipo == nodo::kClausulaRelativa ||
                          (tras->Tipo == nodo::kFrasePreposicional && tras->PrimerHijo != nullptr &&
                           Lee(e, tras->PrimerHijo, {"de"})))) {
    return;
  }
  PonerIngles(e, todos, "all");
  if (articulo != nullptr) articulo->Oculto = 1;
}

}  // namespace

void TransferirFrasePreposicionalCoordinada(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* n,
                                            bool ocultarArticulo, bool genitivo, uint8_t modo,
                                            bool ocultarPreposicion) {
  if (n == nullptr || n->Tipo != nodo::kFrasePreposicional) return;
  const TNodoEsp* prep = nullptr;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion) {
      if (ocultarPreposicion) h->Oculto = 1;
      prep = h;
      continue;
    }
    if (h->Tipo != nodo::kGrupoNominal) continue;
    TransferirGrupoNominal(ctx, e, n, modo, h);
    if (prep != nullptr && Lee(e, prep, {"de"})) TodosLosGenerico(e, h);
    if (ocultarArticulo) OcultarArticuloDeGrupo(e, h);
    if (genitivo) MarcarGenitivoEnNucleos(e, h);
    const TNodoEsp* x = h->Siguiente;
    if (x == nullptr || (x->Tipo != nodo::kConjuncion && x->Tipo != nodo::kComa)) break;
  }
  n->Transferido = 1;
}

namespace {

// A time phrase that is only a definite article and a weekday or a date
// ("llegó el lunes", "vino el 31 de diciembre") says the day with "on" and
// no article in English: "the Monday" after a verb read as its object.
// The recognizer gives a time phrase its leaves, or one noun group holding them.
TNodoEsp* HojasDeFraseDeTiempo(TNodoEsp* frase) {
  TNodoEsp* h = frase->PrimerHijo;
  return h != nullptr && h->Siguiente == nullptr && h->Tipo == nodo::kGrupoNominal ? h : frase;
}

void DiaConOn(TRegGlobalEsp* e, TNodoEsp* frase) {
  TNodoEsp* g = HojasDeFraseDeTiempo(frase);
  TNodoEsp* articulo = g->PrimerHijo;
  TNodoEsp* nombre = articulo != nullptr ? articulo->Siguiente : nullptr;
  if (nombre == nullptr || nombre->Siguiente != nullptr || articulo->Tipo != nodo::kArticulo ||
      nombre->Tipo != nodo::kSustantivo || !Lee(e, articulo, {"el", "los"})) {
    return;
  }
  const int32_t w = nombre->PrimeraPalabra;
  const uint8_t r = nombre->LecturaElegida;
  if (!EsDiaDeLaSemana(e, w, r) && TieneMarcaDeTiempoLectura(e, w, r) == 0) return;
  articulo->Oculto = 1;
  PonerTextoAntesEnPrimeraHoja(e, nombre, "on", 1);
}

// A time phrase of "todos los" or "todas las" and a noun says how often:
// "todas las mañanas" is "every morning", one noun and no article, where a
// noun phrase says "all the mornings". True when it did.
bool TodosLosComoEvery(TRegGlobalEsp* e, TNodoEsp* frase) {
  TNodoEsp* todos = HojasDeFraseDeTiempo(frase)->PrimerHijo;
  if (todos == nullptr || todos->Tipo != nodo::kAdjetivo) return false;
  TNodoEsp* articulo = nullptr;
  TNodoEsp* nombre = todos->Siguiente;
  if (!Lee(e, todos, {"todos los", "todas las"})) {
    if (!Lee(e, todos, {"todos", "todas"}) || nombre == nullptr || nombre->Tipo != nodo::kArticulo) return false;
    articulo = nombre;
    nombre = articulo->Siguiente;
  }
  if (nombre == nullptr || nombre->Tipo != nodo::kSustantivo) return false;
  PonerIngles(e, todos, "every");
  if (articulo != nullptr) articulo->Oculto = 1;
  PonerNumeroDeFormaDeLectura(e, nombre->PrimeraPalabra, nombre->LecturaElegida, 1);
  return true;
}

}  // namespace

void TransferirFraseNominalEsp(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* n,
                               uint8_t modo) {
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  bool cada = false;
  if (modo == 3) {
    DiaConOn(e, n);
    cada = TodosLosComoEvery(e, n);
  }
  bool grupoVisto = false;
  for (TNodoEsp* q = n->PrimerHijo; q != nullptr;) {
    TNodoEsp* siguiente = q->Siguiente;
    if (modo == 1 && q->Tipo == nodo::kPreposicion) {
      q->Oculto = 1;
    } else if (q->Tipo == nodo::kGrupoNominal) {
      grupoVisto = true;
      if (!cada && EmpiezaConTodosLos(e, q)) TraducirTodos(e, q, n->Tipo);
      TransferirGrupoNominal(ctx, e, n, 0, q);
      if (TNodoEsp* nombre = PrimerHijoDe(q, nodo::kSustantivo)) {
        Complementos(ctx, e, q, nombre, n, false);
        siguiente = q->Siguiente;
      }
    } else {
      TodosComoSujeto(e, dueno, n, q);
      if (q->Tipo == nodo::kClausulaRelativa && grupoVisto) CliticosDeRelativa(e, q);
    }
    q = siguiente;
  }
  // Everything else goes through the walk, which passes over what was done.
  TransferirArbol(ctx, e, n, n->PrimerHijo);
}

namespace {

// "el amor al dinero", "el miedo a los perros": after a noun of feeling
// "a" names what is felt for, which English says with "of" ("love of
// money", "fear of the dogs"); a concept loses its article as after "de".
void PreposicionTrasNombreDeSentimiento(TRegGlobalEsp* e, TNodoEsp* n, TNodoEsp* prep) {
  if (prep == nullptr || n->Padre == nullptr || !Lee(e, prep, {"a", "al"}) ||
      !NucleoEsNombreDeSentimiento(e, n->Padre)) {
    return;
  }
  TNodoEsp* g = PrimerHijoDe(n, nodo::kGrupoNominal);
  const bool concepto = g != nullptr && IncluyeConcepto(g->TipoSemantico);
  if (concepto && g->PrimerHijo != nullptr && g->PrimerHijo->Tipo == nodo::kArticulo) g->PrimerHijo->Oculto = 1;
  PonerIngles(e, prep, Lee(e, prep, {"al"}) && !concepto ? "of the" : "of");
}

}  // namespace

void TransferirFrasePreposicional(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* n) {
  (void)dueno;
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  TNodoEsp* prep = nullptr;
  TNodoEsp* como = nullptr;
  for (TNodoEsp* q = n->PrimerHijo; q != nullptr;) {
    TNodoEsp* siguiente = q->Siguiente;
    if (q->Tipo == nodo::kPreposicion) {
      prep = q;
      if (Lee(e, q, {"como"})) como = q;
    } else if (q->Tipo == nodo::kClausulaInfinitiva && prep != nullptr) {
      InfinitivaTrasPreposicion(ctx, e, n, prep, q);
    } else if (q->Tipo == nodo::kArticulo && prep != nullptr) {
      ArticuloTrasPreposicion(e, prep, q);
    } else if (q->Tipo == nodo::kPronombre && prep != nullptr) {
      PronombreTrasPreposicion(e, prep, q);
    } else if (q->Tipo == nodo::kGrupoNominal) {
      TransferirGrupoNominal(ctx, e, n, 0, q);
      // A superlative keeps its article: "uno de los ejemplos más claros" is
      // "one of the clearest examples". Only the definite article is the generic one English
      // leaves out: an indefinite one counts ("de una empresa" is "of a company").
      if (prep != nullptr && Lee(e, prep, {"de"}) && IncluyeConcepto(q->TipoSemantico) &&
          ObtenerTipoDeDeterminanteDeFrase(e, q) == 2 && q->PrimerHijo != nullptr && !DiceSuperlativo(e, q)) {
        if (q->PrimerHijo->Tipo == nodo::kArticulo) q->PrimerHijo->Oculto = 1;
        else if (q->PrimerHijo->Tipo == nodo::kSustantivo) q->PrimerHijo->MarcaInicial = 0;
      }
      if (prep != nullptr && Lee(e, prep, {"de"})) TodosLosGenerico(e, q);
      uint8_t combinacion = 0;
      if (prep != nullptr && EsPalabraIndecisa(e, prep->PrimeraPalabra, 0) && Lee(e, prep, {"en"}) &&
          ObtenerCombinacionDeGenero(e, q, combinacion) &&
          ElegirLecturaPorFormaInglesa(e, prep->PrimeraPalabra, 'G', "at")) {
        // "en la mesa" as a place one is at: both trees take the reading.
        prep->LecturaElegida = e->LecturaSeleccionada;
        if (TNodoEsp* analisis = BuscarNodoDeUnaPalabra(e->ArbolDeAnalisis, prep->PrimeraPalabra))
          analisis->LecturaElegida = e->LecturaSeleccionada;
      }
      if (TNodoEsp* nombre = PrimerHijoDe(q, nodo::kSustantivo)) {
        Complementos(ctx, e, q, nombre, n, true);
        siguiente = q->Siguiente;
      }
    }
    q = siguiente;
  }
  PreposicionTrasNombreDeSentimiento(e, n, prep);
  TransferirArbol(ctx, e, n, n->PrimerHijo);
  TNodoEsp* p = como != nullptr ? como->Siguiente : nullptr;
  if (p == nullptr || p->Tipo != nodo::kPreposicion) return;
  const char* texto = "as if";
  if (Lee(e, p, {"de"}) && p->Siguiente != nullptr && p->Siguiente->Tipo == nodo::kGrupoNominal) {
    TNodoEsp* g = p->Siguiente;
    const uint8_t t = g->TipoSemantico;
    if (IncluyeCosa(t)) {
      p->Oculto = 1;
      texto = FraseTieneDeterminante(ctx, e, g) ? "as if from"
              : TieneNombreConcretoDeRasgo2(e, g) ? "as if made out of"
                                                  : "as if made for a";
    } else if (IncluyeConcepto(t)) {
      p->Oculto = 1;
      texto = "seemingly as of";
    } else if (IncluyePersona(t)) {
      p->Oculto = 1;
      const bool propio = GrupoEsNombrePropioDePersona(e, g);
      texto = FraseTieneDeterminante(ctx, e, g) || propio ? "typical of" : "typical of a";
    } else {
      return;
    }
  } else if (!Lee(e, p, {"con"})) {
    return;
  }
  PonerIngles(e, como, texto);
}

namespace {

bool EsTodo(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return n != nullptr && n->Tipo == nodo::kAdjetivo && Lee(e, n, {"todos", "todas", "todo", "toda"});
}

bool SiguePrepositionalConDe(const TRegGlobalEsp* e, const TNodoEsp* g) {
  const TNodoEsp* c = g->Siguiente;
  return c != nullptr && c->Tipo == nodo::kFrasePreposicional && c->PrimerHijo != nullptr &&
         Lee(e, c->PrimerHijo, {"de"});
}

// The first child after the leading articles, adjectives and prepositions.
TNodoEsp* TrasDeterminantes(TNodoEsp* n) {
  while (n != nullptr && (n->Tipo == nodo::kArticulo || n->Tipo == nodo::kAdjetivo || n->Tipo == nodo::kPreposicion)) {
    n = n->Siguiente;
  }
  return n;
}

}  // namespace

bool EsTodosLosDe(TRegGlobalEsp* e, TNodoEsp* g, bool& unida) {
  unida = false;
  TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (h == nullptr || h->Tipo != nodo::kAdjetivo) return false;
  auto articulo = [&](const TNodoEsp* x) {
    return x != nullptr && x->Tipo == nodo::kArticulo && Lee(e, x, {"los", "las", "el", "la"});
  };
  if (EsTodo(e, h) && articulo(h->Siguiente)) {
  } else if (Lee(e, h, {"todos los", "todo lo", "todas las", "todo el", "toda la"}) && !articulo(h->Siguiente)) {
    unida = true;
  } else {
    return false;
  }
  return TrasDeterminantes(h) != nullptr && SiguePrepositionalConDe(e, g);
}

TNodoEsp* BuscarSustantivoElididoAntesDeDe(TRegGlobalEsp* e, TNodoEsp* g) {
  TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr;
  if (EsTodo(e, h)) h = h->Siguiente;
  if (h == nullptr || !(h->Tipo == nodo::kArticulo ||
                        (h->Tipo == nodo::kAdjetivo && Lee(e, h, {"todos los", "todas las", "toda la", "todo el"})))) {
    return nullptr;
  }
  TNodoEsp* nombre = TrasDeterminantes(h);
  if (nombre == nullptr || nombre->Tipo != nodo::kSustantivo || nombre->Insertado == 0 || !SiguePrepositionalConDe(e, g))
    return nullptr;
  return nombre;
}

void MoverComparacionANucleo(TRegGlobalEsp*, TNodoEsp* g, TNodoEsp* n, TNodoEsp* dueno, TNodoEsp* b) {
  if (g == nullptr || n == nullptr || dueno == nullptr) return;
  TrasladarAGrupo(dueno, n, g, b);
}

void TransferirConstruccionTipo7(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp*, TNodoEsp* n) {
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  if (n->PrimerHijo != nullptr && n->PrimerHijo->Siguiente != nullptr)
    ServiciosDe(e).TransferirClausula(ctx, e, n, n->PrimerHijo->Siguiente);
}

void TransferirRelativoTipo6(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp*, TNodoEsp* n) {
  if (n == nullptr || n->Transferido != 0) return;
  n->Transferido = 1;
  TNodoEsp* primero = n->PrimerHijo;
  if (primero != nullptr && primero->Tipo == nodo::kComa) primero = primero->Siguiente;
  TransferirArbol(ctx, e, n, primero);
}

}  // namespace parlino
