#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"

#include <array>
#include <functional>
#include <span>
#include <string>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/StatementOpener.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/InfinitiveClitics.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/Possessives.h"
#include "qtxpro/engine/spanish_english/transfer/ReflexiveClausePath.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr uint8_t kEso = 8;

constexpr std::array<const char*, 10> kSujetos = {"", "I", "you", "he", "we", "you", "they", "she", "it", "they"};

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// The node's list holder: its parent, or the owner for a node with none.
TNodoEsp* Lista(TNodoEsp* n, TNodoEsp* dueno) { return n->Padre != nullptr ? n->Padre : dueno; }

void Desligar(TNodoEsp* n, TNodoEsp* dueno) {
  TNodoEsp* padre = Lista(n, dueno);
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(padre, n, encontrado);
  if (!encontrado) return;
  if (previo != nullptr) {
    previo->Siguiente = n->Siguiente;
  } else {
    padre->PrimerHijo = n->Siguiente;
  }
  n->Siguiente = nullptr;
}

// The reading is the verb or an expression that begins with it ("ser …").
bool EmpiezaPorVerbo(const TRegGlobalEsp* e, const TNodoEsp* v, const std::string& verbo) {
  const std::string conBlanco = verbo + " ";
  return NodoTieneFormaEspanola(e, v, verbo.c_str()) ||
         EmpiezaFormaEspanolaDeLecturaCon(e, v->PrimeraPalabra, v->LecturaElegida,
                                          static_cast<int32_t>(conBlanco.size()), conBlanco.c_str());
}

bool EsSer(const TRegGlobalEsp* e, const TNodoEsp* v) { return EmpiezaPorVerbo(e, v, "ser"); }

uint8_t Subcategoria(const TRegGlobalEsp* e, const TNodoEsp* n) {
  return ObtenerSubcategoriaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida);
}

void Resuelto(TRegGlobalEsp* e, const TNodoEsp* v) {
  MarcarSujetoResueltoEnLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1);
}

// "recoger" read "pick up" with its object: the particle goes after the
// object ("pick the book up"); false when the verb's English has none.
bool ParticulaTras(TRegGlobalEsp* e, const TNodoEsp* v, TNodoEsp* x, bool forzar) {
  std::string particula;
  if (x == nullptr || !SepararParticulaInglesa(e, v->PrimeraPalabra, v->LecturaElegida, particula, forzar)) {
    return false;
  }
  PonerTextoDespuesEnUltimaHoja(e, x, particula.c_str(), 1);
  return true;
}

// The personal pronouns of a phrase (leaves of subcategory 1) in the form
// of the table, by English pronoun code: "a mí" → "I" or "me".
void PronombresEnForma(TRegGlobalEsp* e, TNodoEsp* n, std::span<const char* const> formas) {
  if (n == nullptr) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kPronombre || Subcategoria(e, h) != 1) continue;
    uint8_t persona = 0;
    uint8_t genero = 0;
    int32_t tipo = 0;
    AnalizarPronombrePersonal(e, h->PrimeraPalabra, h->LecturaElegida, persona, genero, tipo);
    uint8_t k = persona;
    if (persona == 3 && genero == 2) k = 7;
    if (persona == 3 && genero == 0) k = kEso;
    if (k > 0 && k < formas.size()) PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, formas[k]);
  }
}

constexpr std::array<const char*, 9> kObjetosDeFrase = {"", "me", "you", "him", "us", "you", "them", "her", "it"};

// The Spanish subject of "gustar" is the English object, the person the
// clitic (or the "a"-phrase) names is the English subject: "me gusta el
// vino" → "I like the wine".
void VerboComoGustar(TRegGlobalEsp* e, TNodoEsp* dueno, TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  if (r.ConA != nullptr) {
    for (TNodoEsp* h = r.ConA->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo != nodo::kPreposicion) continue;
      if (NodoTieneFormaEspanola(e, h, "al")) {
        PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, "the");
      } else if (NodoTieneFormaEspanola(e, h, "a")) {
        h->Oculto = 1;
      }
    }
    PronombresEnForma(e, r.ConA, kSujetos);
    v->SujetoPropio = 0;
    MoverNodoAntes(r.ConA, v, dueno);
    v->PersonaVerbo = ObtenerPersonaDeNodo(r.ConA);
  } else if (v->CliticoPrimero != 0) {
    v->SujetoPropio = 1;
    v->PronombreSujeto = v->CliticoPrimero;
    v->PersonaVerbo = PersonaVerbalDePronombre(v->CliticoPrimero);
  }
  v->CliticoPrimero = v->CliticoSegundo;
  v->CliticoSegundo = 0;
  // What Spanish makes the subject English says after the verb.
  if (r.Sujeto != nullptr && r.Precede(r.Sujeto, v)) MoverNodoDespues(r.Sujeto, v, dueno);
  if (r.Pronombre1 != nullptr && r.Precede(r.Pronombre1, v)) MoverNodoDespues(r.Pronombre1, v, dueno);
  if (r.GrupoComplemento != nullptr) OcultarDuplicadoConA(e, v, r.GrupoComplemento);
}

// A subject clause: "que llueva es posible" takes "it"; "que …" elsewhere
// reads "the fact that …"; "quien …" reads "who …".
void ClausulaSujeto(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  TNodoEsp* h = r.Sujeto;
  if (h == nullptr || h->MarcaDeFrase != 4) return;
  TNodoEsp* k = PrimeroDeTipo(h->PrimerHijo, nodo::kConjuncion);
  if (k == nullptr) return;
  if (NodoTieneFormaEspanola(e, k, "que")) {
    if (EsSerConClausulaSujetoEnSubjuntivo(e, h, r.Verbo)) {
      r.Verbo->SujetoPropio = 1;
      r.Verbo->PronombreSujeto = kEso;
    } else {
      PonerTextoAntesEnPrimeraHoja(e, k, "the fact", 0);
    }
    return;
  }
  if (NodoTieneFormaEspanola(e, k, "quien")) PonerFormaInglesaDeLectura(e, k->PrimeraPalabra, k->LecturaElegida, "who");
  TNodoEsp* c = PrimeroDeTipo(h->PrimerHijo, nodo::kClausula);
  TNodoEsp* vc = c != nullptr ? PrimeroDeTipo(c->PrimerHijo, nodo::kVerbo) : nullptr;
  if (vc != nullptr) vc->SujetoPropio = 0;
}

// An adverb of place before the object goes after it ("aquí como pan" →
// "I eat bread here"); after "estar" it follows the verb.
void Adverbial(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* a = r.Adverbial;
  if (a == nullptr) return;
  const int32_t tipo = clausula->TipoDePatron;
  if (Entre(tipo, 13, 15)) {
    if (NodoTieneFormaEspanola(e, r.Verbo, "estar") && r.Precede(a, r.Verbo)) MoverNodoDespues(a, r.Verbo, dueno);
    return;
  }
  if (Entre(tipo, 16, 37) || r.Pronombre1 == nullptr || !r.Precede(a, r.Pronombre1)) return;
  const TNodoEsp* h = a->PrimerHijo;
  if (h == nullptr || h->Tipo != nodo::kAdverbio) return;
  const uint8_t sub = Subcategoria(e, h);
  if (ObtenerRasgoDeSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == 1 || sub == 5 || sub == 6 ||
      sub == 8) {
    return;
  }
  for (const char* f : {"adem\xe1s", "incluso", "inclusive", "hasta"}) {
    if (NodoTieneFormaEspanola(e, h, f)) return;
  }
  MoverNodoDespues(a, r.Pronombre1, dueno);
}

// A past participle clause: its object is the English subject ("vendida la
// casa" → "once the house sold").
void ObjetoComoSujeto(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* p = r.Pronombre1;
  if (r.Precede(v, p)) MoverNodoAntes(p, v, dueno);
  if (r.ConA != nullptr && r.Precede(r.ConA, v)) MoverNodoDespues(r.ConA, v, dueno);
  // The text goes before the leaf's own English with a blank of its own: a
  // trailing blank here doubled it ("once  the war ended").
  if (p->Implicito != 0) {
    PonerTextoAntesEnPrimeraHoja(e, v, "once", 0);
  } else {
    PonerTextoAntesEnPrimeraHoja(e, clausula, "once", 0);
  }
  v->PersonaVerbo = ObtenerPersonaDeNodo(p);
  Resuelto(e, v);
}

// A verb that governs an infinitive: the objects of the infinitive follow
// it, and a verb that makes someone do something ("le mandé salir") takes
// that someone as its own object.
void OrdenConInfinitivo(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* vi = r.VerboInfinitivo;
  if (r.Pronombre1 != nullptr && r.Precede(r.Pronombre1, vi)) MoverNodoDespues(r.Pronombre1, vi, dueno);
  if (r.Pronombre2 != nullptr) {
    if (r.Precede(r.Pronombre2, vi)) MoverNodoDespues(r.Pronombre2, vi, dueno);
    if (r.Precede(r.Pronombre1, r.Pronombre2)) MoverNodoDespues(r.Pronombre1, r.Pronombre2, dueno);
  }
  if (r.ConA != nullptr) {
    if (r.Precede(r.ConA, vi)) MoverNodoDespues(r.ConA, vi, dueno);
    if (r.Pronombre1 != nullptr && r.Precede(r.Pronombre1, r.ConA)) MoverNodoDespues(r.ConA, r.Pronombre1, dueno);
  }
  const uint8_t rasgo = ObtenerSegundoRasgoDeTraduccionDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  if (rasgo == 6 || rasgo == 7) {
    TNodoEsp* a = r.ConA != nullptr ? r.ConA : BuscarComplementoConA(r.Infinitiva);
    if (a != nullptr) {
      MoverNodoDespues(a, v, dueno);
      PrepararObjetoConA(e, a);
    } else if (vi->CliticoSegundo != 0) {
      v->CliticoPrimero = vi->CliticoSegundo;
      vi->CliticoSegundo = 0;
    } else if (v->CliticoPrimero == 0 && !EsTipoDeClausulaConSujetoUObjeto(r.Infinitiva->TipoDePatron)) {
      PonerTextoAntesEnPrimeraHoja(e, vi, "somebody", 1);
    }
    // A verb that makes someone do something takes a bare infinitive ("let
    // him go"); any other keeps the infinitive's "to" ("want to play"),
    // unless its own English already ends in it.
    MarcarFormaInglesaRehechaEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 1);
  }
  (void)clausula;
}

bool TerminaEnPalabraInglesa(TArchivosDiccionario* ctx, const TRegGlobalEsp* e, const TNodoEsp* v) {
  return ctx != nullptr && FormaInglesaTerminaEnPreposicion(ctx, e, v->PrimeraPalabra, v->LecturaElegida, false);
}

// Two object phrases: the second after the verb; the first after the
// second when the verb's words end right before it ("dar de comer algo a
// alguien"), else after the verb; an expression that splits its particle
// writes it after the second.
void DosObjetos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* p1 = r.Pronombre1;
  TNodoEsp* p2 = r.Pronombre2;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  if (r.Precede(p2, v)) MoverNodoDespues(p2, v, dueno);
  const bool antes = r.Precede(p2, p1);
  if (antes && ExpresionDeVerboTerminaAntesDe(e, v, p1->PrimeraPalabra) && !TerminaEnPalabraInglesa(ctx, e, v)) {
    MoverNodoDespues(p1, p2, dueno);
    return;
  }
  const uint8_t k = v->CliticoPrimero;
  if (k == 3 || k == 6 || ObtenerCliticosDeLectura(e, w, l) != 0) v->CliticoPrimero = 0;
  if (ObtenerLongitudDeExpresionOCero(e, w, l) > 0 && ObtenerNumeroDeTraduccionDeLectura(e, w, l) == 1 &&
      ParticulaTras(e, v, p2, false)) {
    if (antes) MoverNodoDespues(p1, p2, dueno);
  } else if (antes) {
    MoverNodoDespues(p1, v, dueno);
  }
}

// The "a"-phrase after the verb; an expression whose English ends in a
// particle writes it after the phrase ("se lo quitó a Juan de encima").
void ObjetoConA(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* a = r.ConA;
  TNodoEsp* p1 = r.Pronombre1;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  const uint8_t numero = ObtenerNumeroDeTraduccionDeLectura(e, w, l);
  const bool tresPalabras = numero == 2 || TieneParticulaPreposicional(ctx, e, w, l);
  bool hecho = false;
  if (p1 != nullptr) {
    if (ObtenerLongitudDeExpresionOCero(e, w, l) > 0 && Subcategoria(e, v) == 1 && TerminaEnPalabraInglesa(ctx, e, v)) {
      hecho = true;
      if (r.Precede(p1, a)) {
        MoverNodoDespues(a, p1, dueno);
        PrepararObjetoConA(e, a);
      }
      ParticulaTras(e, v, a, false);
    } else if (numero == 1 && ParticulaTras(e, v, a, false)) {
      hecho = true;
      MoverNodoDespues(a, v, dueno);
      MoverNodoDespues(p1, a, dueno);
    }
  } else if (tresPalabras && ParticulaTras(e, v, a, false)) {
    hecho = true;
    MoverNodoDespues(a, v, dueno);
  }
  if (!hecho && r.Precede(a, v)) MoverNodoDespues(a, v, dueno);
  if (p1 != nullptr && r.Precede(p1, a) &&
      (!TieneNombreConcretoDeRasgo2(e, p1) || TipoSemanticoAdmitePersona(a->TipoSemantico))) {
    MoverNodoDespues(a, v, dueno);
    PronombresDeObjeto(e, a);
    // "di el agua a Juan": a mass noun given to a person is that water,
    // not water in general.
    if (TieneNombreConcretoDeRasgo2(e, p1) && TipoSemanticoAdmitePersona(a->TipoSemantico)) {
      MostrarArticuloInicial(e, p1);
    }
  }
}

// A clitic on the governing verb or on its infinitive goes where English
// says it: "me hizo reír" → "made me laugh", "lo quiero ver" → "want to see
// it". The infinitive is walked afterwards, with its clitics settled.
void CliticosDeInfinitiva(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* inf = r.Infinitiva;
  const int32_t tipo = clausula->TipoDePatron;
  if (inf == nullptr || !Entre(tipo, 25, 37)) return;
  bool aplicada = true;
  if (Entre(tipo, 27, 32) || tipo == 35 || tipo == 37) {
    TransferirObjetoDeInfinitiva(e, clausula, v, nullptr, r.ConA, inf);
  } else if (InfinitivoTieneDosCliticos(e, v, inf)) {
    TransferirDosCliticosDeInfinitiva(e, clausula, v, false, nullptr, r.ConA, inf);
  } else if (EsCliticoDeInfinitivoDelSujeto(e, v, inf)) {
    TransferirInfinitivaConCliticoDelSujeto(e, clausula, v, r.ConA, inf);
    r.InfinitivaTratada = true;
  } else if (EsCliticoDeVerboEnInfinitivo(e, v, inf)) {
    TransferirInfinitivaConCliticoSimple(e, clausula, v, r.ConA, inf);
  } else {
    aplicada = false;
  }
  TransferirArbol(ctx, e, nullptr, inf);
  if (!aplicada && tipo == 33 && EsVerboTerceraPersonaConCliticoSimple(e, v->PrimeraPalabra, v->LecturaElegida)) {
    TransferirObjetoDeInfinitiva(e, clausula, v, r.Pronombre1, r.ConA, inf);
  }
}

// The general order: subject before the verb, objects after it except in
// a question.
void OrdenGeneral(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno,
                  TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  CliticosDeInfinitiva(ctx, e, clausula, r);
  // "X es Y" already stands in English order.
  const bool copula = Subcategoria(e, v) == 6 && clausula->Interrogativa == 0;
  if (!r.SujetoDelante && !copula && r.Sujeto != nullptr && r.Precede(v, r.Sujeto)) {
    MoverNodoAntes(r.Sujeto, v, dueno);
  }
  if (r.VerboInfinitivo != nullptr) {
    OrdenConInfinitivo(e, clausula, dueno, r);
  } else {
    // The object goes right after the verb; one already after it moves up
    // only to the verb's own preposition ("look at").
    if (r.Pronombre1 != nullptr && clausula->Interrogativa == 0 && !copula &&
        (r.Precede(r.Pronombre1, v) || (v->Siguiente != r.Pronombre1 && TerminaEnPalabraInglesa(ctx, e, v)))) {
      MoverNodoDespues(r.Pronombre1, v, dueno);
    }
    if (r.Pronombre2 != nullptr) DosObjetos(ctx, e, dueno, r);
    if (r.Pronombre1 != nullptr && r.Pronombre2 == nullptr && r.ConA == nullptr && clausula->Interrogativa == 0 &&
        (ObtenerNumeroDeTraduccionDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == 2 ||
         TieneParticulaPreposicional(ctx, e, v->PrimeraPalabra, v->LecturaElegida)) &&
        ParticulaTras(e, v, r.Pronombre1, false)) {
      MoverNodoDespues(r.Pronombre1, v, dueno);
    }
    if (r.ConA != nullptr) ObjetoConA(ctx, e, dueno, r);
  }
  // "que venga es necesario" → "it is necessary that he come".
  if (r.Sujeto != nullptr && EsSerConClausulaSujetoEnSubjuntivo(e, r.Sujeto, v)) {
    TNodoEsp* k = PrimeroDeTipo(r.Sujeto->PrimerHijo, nodo::kConjuncion);
    if (k == nullptr || NodoTieneFormaEspanola(e, k, "que")) {
      TNodoEsp* ultimo = BuscarUltimoHijo(Lista(v, dueno));
      if (ultimo != nullptr && ultimo != r.Sujeto) MoverNodoDespues(r.Sujeto, ultimo, dueno);
    }
  }
}

// English object pronouns by code, "to him" and "to them" for usted and
// ustedes.
constexpr std::array<const char*, 12> kObjetos = {"",     "me",  "you", "him",  "us",     "you",
                                                  "them", "her", "it",  "them", "to him", "to them"};

// "to me" after a node, for a clitic English says with "to" ("se lo di" →
// "I gave it to him").
void ATrasNodo(TRegGlobalEsp* e, TNodoEsp* n, uint8_t k) {
  if (n == nullptr || k == 0 || k >= kObjetos.size()) return;
  const std::string objeto = kObjetos[k];
  const std::string texto = objeto.starts_with("to ") ? objeto : "to " + objeto;
  PonerTextoDespuesEnUltimaHoja(e, n, texto.c_str(), 2);
}

// What the clause's verb reading says about its clitics and its English.
struct TLecturaDelVerbo {
  uint8_t Subcategoria = 0;
  uint8_t Par = 0;  // clitic pair: first person * 20 + second
  bool Expresion = false;
  bool Indicador4 = false;
  uint8_t Numero = 0;
  bool TresPalabras = false;  // "look forward to": the particle may split off
  bool TerminaEnPalabra = false;
};

TLecturaDelVerbo LeerVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, const TNodoEsp* v) {
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  TLecturaDelVerbo d;
  d.Subcategoria = Subcategoria(e, v);
  d.Par = ObtenerCliticosDeLectura(e, w, l);
  d.Expresion = ObtenerLongitudDeExpresionOCero(e, w, l) > 0;
  d.Indicador4 = TieneIndicadorEspanolDeLectura(e, w, l, 4);
  d.Numero = ObtenerNumeroDeTraduccionDeLectura(e, w, l);
  d.TresPalabras = d.Numero == 2 || TieneParticulaPreposicional(ctx, e, w, l);
  d.TerminaEnPalabra = TerminaEnPalabraInglesa(ctx, e, v);
  return d;
}

// The possessor a clitic names is said in the object's noun group ("me
// lavo las manos" → "my hands") when the object is a determined phrase of
// the verb's person.
bool PosesivoEnObjeto(TRegGlobalEsp* e, const TNodoEsp* v, const TNodoEsp* objeto) {
  return EsFraseDeterminadaCompatible(e, objeto, v->PersonaVerbo, false);
}

// The clitic and the "a"-phrase of a clause with an object phrase.
void CliticoConObjetoYConA(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const TRolesDeClausula& r,
                           const TLecturaDelVerbo& d) {
  TNodoEsp* v = r.Verbo;
  if (clausula->Tipo != nodo::kClausulaInfinitiva && d.Indicador4 && PosesivoEnObjeto(e, v, r.Pronombre1) &&
      TipoSemanticoAdmitePersona(r.ConA->TipoSemantico)) {
    uint8_t k = ObtenerPersonaDeNodo(r.ConA);
    if (k == 3 && r.ConA->Genero == 2) k = 7;
    PonerPosesivo(e, r.Pronombre1, k, d.Par != 0, r.ConA);
    v->CliticoPrimero = 0;
    return;
  }
  v->CliticoPrimero = 0;
  if (d.Subcategoria == 2) {
    MoverNodoDespues(r.ConA, r.Pronombre1, dueno);
    PronombresDeObjeto(e, r.ConA);
  } else if (!TieneNombreConcretoDeRasgo2(e, r.Pronombre1) || TipoSemanticoAdmitePersona(r.ConA->TipoSemantico)) {
    PrepararObjetoConA(e, r.ConA);
  }
}

// The clitic of a clause with an object phrase and no "a"-phrase.
void CliticoConObjeto(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r,
                      const TLecturaDelVerbo& d) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* p = r.Pronombre1;
  const uint8_t k = v->CliticoPrimero;
  const bool sinPares = d.Par == 0 && r.CliticosDelPrincipal == 0;
  if (sinPares && d.Indicador4 && clausula->Tipo != nodo::kClausulaInfinitiva && PosesivoEnObjeto(e, v, p)) {
    PonerPosesivo(e, p, k, false, nullptr);
    v->CliticoPrimero = 0;
    return;
  }
  // "me rompí mi brazo": the possessive already names the clitic's person.
  if (sinPares && (p->Tipo == nodo::kFrasePronominal || p->Tipo == nodo::kAConFraseNominal) &&
      TienePosesivoDePoseedor(e, p, k)) {
    v->CliticoPrimero = 0;
    return;
  }
  if (d.Subcategoria == 2) {
    const TNodoEsp* primero = p->PrimerHijo;
    const bool conA = primero != nullptr && primero->Tipo == nodo::kPreposicion && NodoTieneFormaEspanola(e, primero, "a");
    if (k == 3 && TerminaFormaEspanolaDeLecturaEn(e, v->PrimeraPalabra, v->LecturaElegida, 2, " a")) {
    } else if ((k == 3 || k == 11) && conA) {
    } else if (d.Par != 0) {
      uint8_t primera = 0;
      uint8_t segunda = 0;
      SepararPersonasDeCliticos(v, d.Par, primera, segunda);
      if (d.Indicador4) {
        if (PosesivoEnObjeto(e, v, p)) PonerPosesivo(e, p, primera, true, nullptr);
      } else {
        ATrasNodo(e, p, primera);
      }
    } else {
      ATrasNodo(e, p, k);
    }
    v->CliticoPrimero = 0;
    return;
  }
  // "me la quitó de encima": the verb's particle follows the object.
  if ((Entre(k, 1, 5) || k == 11) && d.TresPalabras && TieneComplementoConA(e, p) && !d.TerminaEnPalabra &&
      ParticulaTras(e, v, p, false)) {
    v->CliticoPrimero = 0;
    return;
  }
  if (d.Expresion && k != 0 && d.Subcategoria == 1 && d.TerminaEnPalabra) {
    ATrasNodo(e, p, k);
    if (d.Numero != 1) v->CliticoPrimero = 0;
    return;
  }
  const bool particula = (k == 3 || k == 6) && d.TresPalabras;
  if (d.Par != 0) {
    if (d.Expresion && (d.Par / 20 == 3 || k == 3 || k == 6) && d.TresPalabras && ParticulaTras(e, v, p, false)) {
      v->CliticoPrimero = 0;
    } else if (d.Par / 20 == 3) {
      v->CliticoPendiente = 1;
      v->CliticoPrimero = 3;
    }
    return;
  }
  if (d.Expresion && particula && ParticulaTras(e, v, p, false)) {
    v->CliticoPrimero = 0;
    return;
  }
  v->CliticoPendiente = 1;
}

// The clitic of a clause without an object phrase: a clitic that doubles
// an "a"-phrase ("le di el libro a Juan") is said once, as that phrase made
// an object.
void CliticoSinObjeto(TRegGlobalEsp* e, const TRolesDeClausula& r, const TLecturaDelVerbo& d) {
  TNodoEsp* v = r.Verbo;
  const int32_t w = v->PrimeraPalabra;
  if (d.Par != 0 && d.Par / 20 == 3) {
    v->CliticoPrimero = 3;
    if (d.Expresion && (d.Subcategoria == 5 || Entre(d.Subcategoria, 8, 11))) v->CliticoPendiente = 1;
  }
  const uint8_t k = v->CliticoPrimero;
  if (r.ConA != nullptr && EsVerboTerceraPersonaConCliticoSimple(e, w, v->LecturaElegida)) {
    v->CliticoPrimero = 0;
    PrepararObjetoConA(e, r.ConA);
    return;
  }
  if ((r.ConA == nullptr || (k != 3 && !Entre(k, 6, 8))) && d.Subcategoria == 1) v->CliticoPendiente = 1;
  if (r.ConA == nullptr) return;
  if (k == 3 && Entre(v->CliticoSegundo, 6, 9)) {
    v->CliticoPrimero = v->CliticoSegundo;
    v->CliticoSegundo = 0;
    return;
  }
  v->CliticoPrimero = 0;
  PrepararObjetoConA(e, r.ConA);
}

// Clitic pronouns as English objects, or as possessors, or with "to".
void CliticosComoObjetos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno,
                         const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  if (r.InfinitivaTratada || r.ObjetoComoSujeto || Subcategoria(e, v) >= 8) return;
  const uint8_t k = v->CliticoPrimero;
  if (k == 0 && r.ConA == nullptr) return;
  const TLecturaDelVerbo d = LeerVerbo(ctx, e, v);
  // "me es fácil" → "it is easy for me": the clitic follows the adjective.
  if (Entre(clausula->TipoDePatron, 16, 19) && r.Pronombre1 == nullptr && k != 0 && d.Subcategoria == 6) {
    if (TNodoEsp* comparacion = BuscarNodoTipo11(clausula)) {
      ATrasNodo(e, comparacion, k);
    } else {
      v->CliticoSegundo = k;
    }
    v->CliticoPrimero = 0;
    return;
  }
  if (r.Pronombre1 != nullptr && r.ConA != nullptr) {
    CliticoConObjetoYConA(e, clausula, dueno, r, d);
  } else if (r.Pronombre1 != nullptr) {
    CliticoConObjeto(e, clausula, r, d);
  } else {
    CliticoSinObjeto(e, r, d);
  }
}

// The subject is "usted" or "ustedes" (the node of the pronoun itself or a
// phrase that holds it): their possessive "su" is the English "your".
bool EsSujetoUsted(const TRegGlobalEsp* e, const TNodoEsp* x) {
  if (x->Tipo == nodo::kPronombre) {
    return LecturaTieneFormaEspanola(e, x->PrimeraPalabra, x->LecturaElegida, "usted") ||
           LecturaTieneFormaEspanola(e, x->PrimeraPalabra, x->LecturaElegida, "ustedes");
  }
  for (const TNodoEsp* h = x->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (EsSujetoUsted(e, h)) return true;
  }
  return false;
}

// "su" and "sus" after the verb by the subject that owns them.
void Posesivos(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* x = r.Sujeto != nullptr ? r.Sujeto : v->SujetoAntecedente;
  const uint8_t sub = Subcategoria(e, v);
  if (sub >= 8 || r.GrupoComplemento == nullptr || x == nullptr) {
    // "echarle una mano a Juan" → "give Juan a hand": the object of an
    // expression that holds its own goes right after the verb.
    if (r.ConA != nullptr && TieneObjetoIncorporado(ctx, e, v->PrimeraPalabra, v->LecturaElegida)) {
      v->CliticoPrimero = 0;
      MoverNodoDespues(r.ConA, v, dueno);
      PrepararObjetoConA(e, r.ConA);
      ParticulaTras(e, v, r.ConA, true);
    }
    // An intransitive verb's subject owns "su" as a transitive one's does:
    // "María vive en su casa" is "her house", not the dictionary's "his".
    if (r.GrupoComplemento == nullptr || x == nullptr) return;
  }
  if (!TieneSuOSus(e, r.GrupoComplemento)) return;
  // "usted" and "ustedes" are the English "you", whose "su" is "your":
  // "Ustedes viven en su casa" kept the dictionary's "his".
  if ((x->Persona == 2 || x->Persona == 5) && EsSujetoUsted(e, x)) {
    TraducirSuSegunPoseedor(e, r.GrupoComplemento, 5);
    return;
  }
  // A plural owner says "their": "María y Juan viven en su casa" kept the
  // dictionary's "his".
  constexpr uint8_t kPlural = 6;
  if (x->Persona == kPlural) {
    TraducirSuSegunPoseedor(e, r.GrupoComplemento, 4);
    return;
  }
  if (!NodoEsTerceraPersona(x)) return;
  uint8_t poseedor = 3;
  if (x->TipoSemantico == 3 && !TieneNombreDeAnimal(e, x)) poseedor = x->Genero == 2 ? 2 : 1;
  TraducirSuSegunPoseedor(e, r.GrupoComplemento, poseedor);
}

// The verb takes the subject pronoun k as its own.
void SujetoPropio(TRegGlobalEsp* e, TNodoEsp* v, uint8_t k) {
  v->SujetoPropio = 1;
  PonerPronombreSujetoDeNodo(e, v, k);
  v->PersonaVerbo = PersonaVerbalDePronombre(v->PronombreSujeto);
}

// The clause follows "y" (or the like) after a clause whose last word lies
// inside a relative clause: its subject is that of the relative clause's
// antecedent, which needs saying again in English.
bool TrasConjuncionTrasRelativa(TNodoEsp* clausula, TNodoEsp* dueno) {
  TNodoEsp* lista = Lista(clausula, dueno);
  bool encontrado = false;
  TNodoEsp* conjuncion = BuscarHermanoAnterior(lista, clausula, encontrado);
  if (conjuncion == nullptr || conjuncion->Tipo != nodo::kConjuncion) return false;
  TNodoEsp* anterior = BuscarHermanoAnterior(lista, conjuncion, encontrado);
  if (anterior == nullptr || anterior->Tipo != nodo::kClausula) return false;
  for (const TNodoEsp* n = BuscarNodoDeUnaPalabra(anterior->PrimerHijo, anterior->UltimaPalabra - 1);
       n != nullptr && n != anterior; n = n->Padre) {
    if (n->Tipo == nodo::kClausulaRelativa) return true;
  }
  return false;
}

// The clause follows a conjunction after a clause whose subject is a phrase
// of the third person singular that names no person ("el libro es caro, pero
// es interesante"): a verb of the same person with no subject of its own
// shares it, and English says "it", not the "he" or "she" that the verb or
// the attribute's gender would give.
bool TrasClausulaConSujetoDeCosa(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno) {
  TNodoEsp* lista = Lista(clausula, dueno);
  bool encontrado = false;
  TNodoEsp* conjuncion = BuscarHermanoAnterior(lista, clausula, encontrado);
  if (conjuncion == nullptr || conjuncion->Tipo != nodo::kConjuncion) return false;
  TNodoEsp* anterior = BuscarHermanoAnterior(lista, conjuncion, encontrado);
  if (anterior != nullptr && anterior->Tipo == nodo::kComa) anterior = BuscarHermanoAnterior(lista, anterior, encontrado);
  if (anterior == nullptr || anterior->Tipo != nodo::kClausula) return false;
  TNodoEsp* sujeto = nullptr;
  for (TNodoEsp* h = anterior->PrimerHijo; h != nullptr && h->Tipo != nodo::kVerbo; h = h->Siguiente) {
    if (h->Tipo == nodo::kFraseNominal) {
      sujeto = h;
      break;
    }
  }
  const TNodoEsp* verbo = BuscarVerboDeClausula(anterior);
  return sujeto != nullptr && verbo != nullptr && verbo->PersonaVerbo == 3 && ObtenerPersonaDeNodo(sujeto) == 3 &&
         ObtenerPronombreInglesDeNodo(e, sujeto) == kEso;
}

// The verb's word is decided by the time its clause is transferred, and the
// reading search by English form answers only for an undecided word: the
// readings are searched here whatever the choice.
uint8_t LecturaDeBe(const TRegGlobalEsp* e, int32_t w) {
  const uint8_t n = ObtenerNumeroDeLecturas(e, w);
  for (uint8_t k = 0; k < n && k < 255; ++k) {
    const TLecturaEsp* l = LecturaDePalabra(e, w, k);
    if (l != nullptr && 'A' + l->ParteDeOracion == 'J' && LecturaTieneFormaInglesa(e, w, k, "be")) return k;
  }
  return 255;
}

// The pronoun "nada" or "nadie" that heads an object phrase (a relative
// clause after it may hold pronouns of its own); nil for any other object.
TNodoEsp* PronombreNegativoDeObjeto(const TRegGlobalEsp* e, TNodoEsp* objeto) {
  TNodoEsp* n = objeto->Tipo == nodo::kPronombre ? objeto : PrimeroDeTipo(objeto->PrimerHijo, nodo::kPronombre);
  if (n == nullptr || !NodoTieneAlgunaFormaEspanola(e, n, {"nada", "nadie"})) return nullptr;
  return n;
}

// The verb is followed at once by "a" or "de" and the infinitive of an
// impersonal verb ("empez� a llover", "dej� de nevar", "va a llover"): the
// infinitive's weather is the subject of the whole, "it" in English. The
// infinitive phrase may follow the clause or a clause that ends with it.
bool VerboRigeInfinitivoImpersonal(TRegGlobalEsp* e, const TNodoEsp* clausula, const TNodoEsp* v) {
  const TNodoEsp* x = clausula;
  while (x->Siguiente == nullptr && x->Padre != nullptr && x->Padre->Tipo != nodo::kRaiz) x = x->Padre;
  const TNodoEsp* preposicion = x->Siguiente;
  if (preposicion == nullptr || preposicion->Tipo != nodo::kPreposicion ||
      preposicion->PrimeraPalabra != v->PrimeraPalabra + 1 ||
      !NodoTieneAlgunaFormaEspanola(e, preposicion, {"a", "de"})) {
    return false;
  }
  const TNodoEsp* infinitivo = preposicion->Siguiente;
  while (infinitivo != nullptr && !nodo::EsHoja(infinitivo->Tipo)) infinitivo = infinitivo->PrimerHijo;
  if (infinitivo == nullptr || infinitivo->Tipo != nodo::kVerbo) return false;
  const int32_t w = infinitivo->PrimeraPalabra;
  const uint8_t l = infinitivo->LecturaElegida;
  return ObtenerTiempoVerbalDeLectura(e, w, l) == tiempo::kInfinitivo && ObtenerSubcategoriaDeLectura(e, w, l) == 10;
}

void SujetoIngles(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t t = ObtenerTiempoDeNodo(e, v);
  if (r.Sujeto != nullptr || t == tiempo::kImperativo) return;
  // A subject shared with another clause is written only where English
  // needs it again.
  if (v->SujetoAntecedente != nullptr) {
    if (v->TipoDeSujeto == 1 || v->TipoDeSujeto == 3 || TrasConjuncionTrasRelativa(clausula, dueno)) {
      SujetoPropio(e, v, ObtenerPronombreInglesDeNodo(e, v->SujetoAntecedente));
    }
    return;
  }
  const bool there = TieneIndicadorInglesDeLectura(e, w, v->LecturaElegida, 1);
  if (there) {
    v->SujetoPropio = 0;
    v->SujetoThere = 1;
    TNodoEsp* p = r.Pronombre1;
    if (!EmpiezaPorVerbo(e, v, "haber") || p == nullptr) return;
    // "there" agrees with the plural after it in every finite tense: "que
    // haya problemas" is "that there are problems", "ha habido" "there have
    // been".
    if (Entre(t, 1, 19) && t != tiempo::kImperativo && ObtenerPersonaDeNodo(p) == 6) v->PersonaVerbo = 6;
    // "no hay agua" → "there is no water": the negation goes to the object.
    // A determined object keeps the verb's negation, "ningún" too: its
    // English ("any") says no negation of its own.
    if (EsNegadaLectura(e, w, v->LecturaElegida) && ObtenerTipoDeDeterminanteDeFrase(e, p) == 0) {
      // "nada" and "nadie" say the negation themselves: "no hay nada" is
      // "there is nothing", not "there is no anything" (nor "no nothing").
      if (TNodoEsp* n = PronombreNegativoDeObjeto(e, p)) {
        PonerNegadaEnLectura(e, w, v->LecturaElegida, 0);
        PonerFormaInglesaDeLectura(e, n->PrimeraPalabra, n->LecturaElegida,
                                   NodoTieneFormaEspanola(e, n, "nada") ? "nothing" : "nobody");
        return;
      }
      PonerNegadaEnLectura(e, w, v->LecturaElegida, 0);
      AnteponerTexto(e, p, "no");
    }
    return;
  }
  if (v->TipoDeSujeto == 2) return;
  v->SujetoPropio = 1;
  uint8_t k = v->PronombreSujeto;
  if (v->SujetoFijado == 0) {
    uint8_t personal = 0;
    k = ElegirPronombreDeTerceraPersona(e, v, v, personal);
    // A comparison says who is compared: "es más alta que…" she, "es más
    // caro que…" it.
    if (k == 3 && Entre(clausula->TipoDePatron, 16, 19)) {
      const TNodoEsp* comparacion = BuscarNodoTipo11(clausula);
      const TNodoEsp* adjetivo =
          comparacion != nullptr ? PrimeroDeTipo(comparacion->PrimerHijo, nodo::kAdjetivo) : nullptr;
      if (adjetivo != nullptr) {
        const int32_t a = adjetivo->PrimeraPalabra;
        constexpr uint8_t kFemenino = 2;
        if (!TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeRestriccion(e, a, adjetivo->LecturaElegida))) {
          k = kEso;
        } else if (ObtenerGeneroDeFormaDeLectura(e, a, adjetivo->LecturaElegida) == kFemenino) {
          k = 7;
        }
      }
    }
    // A copula's attribute says whether "he", "she" or "it" is meant.
    if (k == 3 && clausula->Tipo == nodo::kClausula) {
      v->PronombreSujeto = k;
      ElegirPronombreSujetoPorPredicado(e, clausula);
      k = v->PronombreSujeto;
    }
    if ((k == 3 || k == 7) && personal == 0 &&
        (TrasClausulaConSujetoDeCosa(e, clausula, dueno) || VerboRigeInfinitivoImpersonal(e, clausula, v))) {
      k = kEso;
    }
    PonerPronombreSujetoDeNodo(e, v, k);
    k = v->PronombreSujeto;
    if (personal != 0) v->SujetoUno = 1;
  }
  // "me fue bien" read "go for": "it was well for me".
  const uint8_t clitico = v->CliticoPrimero;
  if (r.Adverbial != nullptr && k == kEso && t == 3 && (Entre(clitico, 1, 5) || clitico == 11) &&
      NodoTieneFormaEspanola(e, v, "ir") && LecturaTieneFormaInglesa(e, w, v->LecturaElegida, "go for")) {
    const uint8_t be = LecturaDeBe(e, w);
    if (be != 255) {
      v->LecturaElegida = be;
      const std::string para = std::string("for ") + kObjetos[clitico];
      PonerTextoDespuesEnUltimaHoja(e, r.Adverbial, para.c_str(), 1);
      v->CliticoPrimero = 0;
    }
  }
  v->PersonaVerbo = PersonaVerbalDePronombre(k);
}

// "qué" asks for the attribute of "ser", so the verb says no subject of its
// own: "¿qué es esto?" → "what is this?", not "what is it this?".
bool PreguntaPorQueConSer(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, const TNodoEsp* v) {
  if (TNodoEsp* objeto = v->ObjetoAntecedente) {
    if (objeto->Tipo == nodo::kFrasePronominal && objeto->PrimerHijo != nullptr) objeto = objeto->PrimerHijo;
    return PalabraPuedeSerCategoriaConForma(ctx, e, objeto->PrimeraPalabra, 'C', 5, {"qu\xe9"});
  }
  return Entre(clausula->TipoDePatron, 25, 37) &&
         NodoTieneFormaEspanola(e, BuscarHermanoAnteriorDeNodo(clausula), "qu\xe9");
}

void Pregunta(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  std::string auxiliar;
  std::string segundo;
  ObtenerAuxiliaresIngleses(e, v, auxiliar, segundo);
  const bool ser = EsSer(e, v);
  if (v->SujetoPropio != 0 && ser && PreguntaPorQueConSer(ctx, e, clausula, v)) v->SujetoPropio = 0;
  if (auxiliar.empty()) return;
  if (!segundo.empty()) auxiliar += " " + segundo;
  ClasificarGrupoVerbalIngles(e, v);
  // A hidden "ser" or "estar" writes no verb group, so its negation would
  // go with it: "¿no estabas enojado?" → "were you not angry?".
  const bool negacionOculta = v->Oculto != 0 && EsNegadaLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  const bool serEstar = EsSerOEstar(e, v->PrimeraPalabra, v->LecturaElegida);
  if (r.Sujeto == nullptr && v->SujetoPropio != 0) {
    if (!serEstar) {
      AnteponerTexto(e, v, auxiliar.c_str());
      return;
    }
    // "ser" and "estar" are hidden behind their auxiliary in the simple
    // tenses, and a hidden verb writes only the texts around it.
    const uint8_t k = v->PronombreSujeto < kSujetos.size() ? v->PronombreSujeto : 0;
    std::string antes = auxiliar + " " + kSujetos[k];
    if (negacionOculta) antes += " not";
    AnteponerTexto(e, v, antes.c_str());
    v->SujetoPropio = 0;
    return;
  }
  if (negacionOculta) AnteponerTexto(e, v, "not");
  TNodoEsp* objetivo = r.Sujeto != nullptr ? r.Sujeto : v;
  AnteponerTexto(e, objetivo, auxiliar.c_str());
}

// The first word leaf after the verb, in tree order.
TNodoEsp* HojaTrasVerbo(TNodoEsp* clausula, const TNodoEsp* v) {
  bool visto = false;
  TNodoEsp* hallada = nullptr;
  std::function<void(TNodoEsp*)> buscar = [&](TNodoEsp* n) {
    for (; n != nullptr && hallada == nullptr; n = n->Siguiente) {
      if (n == v) {
        visto = true;
        continue;
      }
      if (visto && nodo::EsHoja(n->Tipo) && n->Oculto == 0) {
        hallada = n;
        return;
      }
      buscar(n->PrimerHijo);
    }
  };
  buscar(clausula->PrimerHijo);
  return hallada;
}

// "ser" and the subject "it": a sentence that opens with "es" + an
// indefinite phrase takes its subject from that phrase ("es un hombre" he,
// "es una mesa" it), "es" + a pronoun or "algo" or a cleft pattern takes
// "it"; an infinitive subject of a copula goes after the attribute with "it"
// before the verb; a verb that governs a bare infinitive with an object
// takes "it".
void SerYSujetoIt(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* dueno,
                  const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  const int32_t tipo = clausula->TipoDePatron;
  if (EsSer(e, v) && v->PersonaVerbo == 3) {
    const bool alComienzo =
        v->PrimeraPalabra == 0 || (dueno != nullptr && dueno->Tipo == nodo::kClausula &&
                                   Entre(dueno->TipoDePatron, 20, 24) && dueno->PrimeraPalabra == v->PrimeraPalabra);
    if (alComienzo) {
      TNodoEsp* hoja = HojaTrasVerbo(clausula, v);
      TNodoEsp* tras = v->Siguiente;
      if (tras != nullptr && tras->Tipo == nodo::kGrupoDeComplementos) tras = tras->PrimerHijo;
      if (hoja != nullptr && hoja->Tipo == nodo::kArticulo && Subcategoria(e, hoja) == 2 && tras != nullptr &&
          (tras->Tipo == nodo::kFraseNominal || tras->Tipo == nodo::kFrasePronominal ||
           tras->Tipo == nodo::kComoPronominal)) {
        if (!TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(tras))) {
          v->PronombreSujeto = kEso;
        } else {
          v->PronombreSujeto = tras->Genero == 1 ? 3 : 7;
        }
      }
      if (v->PronombreSujeto != kEso) {
        if (hoja != nullptr && hoja->Tipo != nodo::kArticulo &&
            (PalabraPuedeSerCategoriaConSubcategoriaEntre(ctx, e, hoja->PrimeraPalabra, 'F', 0, 7) ||
             EmpiezaFormaEspanolaDeLecturaCon(e, hoja->PrimeraPalabra, hoja->LecturaElegida, 4, "algo"))) {
          v->PronombreSujeto = kEso;
        } else {
          for (int32_t p = 0; p < kPatronesDeHendidura; ++p) {
            if (CoincidePatronDeHendidura(ctx, e, p, clausula)) {
              v->PronombreSujeto = kEso;
              break;
            }
          }
        }
      }
    }
  }
  if (EsSer(e, v) && r.Sujeto != nullptr && Entre(tipo, 16, 19) && r.GrupoComplemento != nullptr &&
      r.GrupoComplemento->PrimerHijo != nullptr && r.GrupoComplemento->PrimerHijo->Tipo == nodo::kComparacion &&
      r.Sujeto->PrimerHijo != nullptr && r.Sujeto->PrimerHijo->Tipo == nodo::kClausulaInfinitiva) {
    // An infinitive before the verb goes after the attribute; one said
    // after it ("es posible ganar", in the complement group) is already in
    // the English place. Either way "it" goes before the verb.
    const bool delante = r.Precede(r.Sujeto, v);
    if (delante || r.Sujeto->Padre == r.GrupoComplemento) {
      v->PronombreSujeto = kEso;
      v->SujetoPropio = 1;
      if (delante) MoverNodoDespues(r.Sujeto, r.GrupoComplemento, dueno);
    }
  }
  if (v->PronombreSujeto == kEso || v->PersonaVerbo != 3) return;
  bool conInfinitiva = tipo == 26 || tipo == 28 || tipo == 30 || tipo == 33;
  if (!conInfinitiva && !EsTipoDeClausulaConSujetoUObjeto(tipo)) {
    TNodoEsp* g = PrimeroDeTipo(clausula->PrimerHijo, nodo::kGrupoDeComplementos);
    conInfinitiva = PrimeroDeTipo(clausula->PrimerHijo, nodo::kClausulaInfinitiva) != nullptr ||
                    (g != nullptr && PrimeroDeTipo(g->PrimerHijo, nodo::kClausulaInfinitiva) != nullptr);
  }
  if (!conInfinitiva || !TieneInfinitivoSinPreposicion(clausula)) return;
  // "le da por cantar": an expression that runs on into a verb group.
  if (r.Pronombre1 != nullptr ||
      EsExpresionVerbalSeguidaDePronombre(ctx, e, v->PrimeraPalabra, 0, v->LecturaElegida)) {
    v->PronombreSujeto = kEso;
  }
}

// The companion word of an expression ("dar un paseo" + "por") is written
// after its object, or after the attribute of a copula, or after the verb.
void PalabraCompanera(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  if (v->PalabraCompanera < 0 || v->LecturaCompanera < 0) return;
  const uint8_t tipoPadre = v->Padre != nullptr ? v->Padre->TipoDePatron : 0;
  if (Entre(tipoPadre, 1, 4) && r.Pronombre1 == nullptr && v->ObjetoAntecedente != nullptr) return;
  const TLecturaEsp* l = LecturaDePalabra(e, v->PalabraCompanera, v->LecturaCompanera);
  if (l == nullptr || l->FormaInglesa.Data == nullptr || l->FormaInglesa.Data[0] == '\0') return;
  TNodoEsp* tras = v;
  if (r.Pronombre1 != nullptr) {
    tras = r.Pronombre1;
  } else if (Entre(clausula->TipoDePatron, 16, 19)) {
    tras = BuscarUltimoHijo(clausula);
  }
  if (tras != nullptr) PonerTextoDespuesEnUltimaHoja(e, tras, l->FormaInglesa.Data, 2);
}

// "encima" after a verb whose English already says "on" writes nothing.
void Encima(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  TNodoEsp* n = v->Siguiente;
  if (n != nullptr && n->Tipo == nodo::kGrupoDeComplementos) n = PrimeroDeTipo(n->PrimerHijo, nodo::kAdverbial);
  if (n == nullptr || n->Tipo != nodo::kAdverbial) return;
  TNodoEsp* a = PrimeroDeTipo(n->PrimerHijo, nodo::kAdverbio);
  if (NodoTieneFormaEspanola(e, a, "encima") && FormaInglesaContienePalabra(e, v->PrimeraPalabra, v->LecturaElegida, "on")) {
    a->Oculto = 1;
  }
}

// "casi llegamos": the English subject goes before the adverb ("we almost
// arrived").
void SujetoAnteAdverbio(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* primero = clausula->PrimerHijo;
  while (primero != nullptr && primero->Tipo != nodo::kAdverbial && primero->Tipo != nodo::kVerbo) {
    primero = primero->Siguiente;
  }
  if (primero == nullptr || primero->Tipo != nodo::kAdverbial || primero->Siguiente != v) return;
  const uint8_t k = v->PronombreSujeto;
  if (v->SujetoPropio == 0 || k < 1 || k > 7 || ObtenerTiempoDeNodo(e, v) == tiempo::kImperativo) return;
  TNodoEsp* adverbio = nullptr;
  if (!BuscarAdverbioQueAntecedeAlSujeto(e, primero, adverbio)) return;
  PonerTextoAntesEnPrimeraHoja(e, adverbio, kSujetos[k], 1);
  v->SujetoPropio = 0;
}

// One item of a cleft pattern: 0 any word, 1 a word that begins with the
// text, 2 a leaf of the category letter, 3 a node of the kind (29 any).
struct TElementoDeHendidura {
  uint8_t k;
  const char* valor;
  uint8_t tipo;
};
using TPatronDeHendidura = std::array<TElementoDeHendidura, 6>;

constexpr std::array<TPatronDeHendidura, kPatronesDeHendidura> kHendiduras = {{
    {{{1, "ser", 0}, {3, "", 11}, {3, "", 13}}},
    {{{1, "ser", 0}, {3, "", 11}, {1, "que", 0}}},
    {{{1, "ser", 0}, {1, "lo", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {1, "por", 0}, {1, "lo", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {3, "", 11}, {1, "lo", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {3, "", 22}, {3, "", 2}, {1, "que", 0}}},
    {{{1, "ser", 0}, {3, "", 22}, {3, "", 2}, {1, "lo", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {3, "", 22}, {3, "", 2}, {1, "lo que", 0}}},
    {{{1, "ser", 0}, {3, "", 22}, {3, "", 2}, {1, "por", 0}, {1, "lo", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {1, ",", 0}, {3, "", 29}, {1, ",", 0}, {1, "que", 0}}},
    {{{1, "ser", 0}, {3, "", 11}, {1, "qu\xe9", 0}}},
}};


// A clitic of the verb's own person that no rule made a possessive, a
// reflexive pronoun, an object or the subject says nothing in English: an
// imperative keeps it ("muévete"), and written as an object it gave "Move
// you."
// "l�vate las manos": an imperative's clitic of its own person names the
// owner of the part of the body it acts on, as "me lavo las manos" does on
// the reflexive path ("wash your hands", not "wash the hands").
void PosesivoDeCliticoPropio(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* objeto = r.Pronombre1;
  const uint8_t k = v->CliticoPrimero;
  if (objeto == nullptr || k == 0 || k == 3 || k == 6 || v->CliticoSegundo != 0 ||
      k != ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) ||
      !TieneNombreConCampoMarcado(e, objeto) || !EsFraseDeterminadaCompatible(e, objeto, k, false)) {
    return;
  }
  PonerPosesivo(e, objeto, k, false, nullptr);
}

void QuitarCliticoReflexivoSobrante(const TRegGlobalEsp* e, TNodoEsp* v) {
  const uint8_t k = v->CliticoPrimero;
  const uint8_t persona = ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  // "los" (6) is never the plural verb's own clitic: that is "se".
  const bool propio = k != 0 && ((k == persona && k != 3 && k != 6) ||
                                 (k == 3 && TieneSeNoPronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida)));
  if (!propio || v->CliticoSegundo != 0) return;
  v->CliticoPrimero = 0;
  v->CliticoPendiente = 0;
}

// A kind-13 clause in the complement group of a clause whose verb carries
// the infinitive's clitic of its own subject ("quiero lavarme"): that verb.
TNodoEsp* VerboQueRigeConCliticoDelSujeto(TRegGlobalEsp* e, TNodoEsp* c) {
  if (c->Tipo != nodo::kClausulaInfinitiva || c->Padre == nullptr || c->Padre->Tipo != nodo::kGrupoDeComplementos ||
      c->Padre->Padre == nullptr) {
    return nullptr;
  }
  TNodoEsp* gobernante = c->Padre->Padre;
  if (gobernante->Tipo != nodo::kClausula && gobernante->Tipo != nodo::kClausulaInfinitiva &&
      gobernante->Tipo != nodo::kClausulaDeInfinitivo) {
    return nullptr;
  }
  TNodoEsp* v0 = PrimeroDeTipo(gobernante->PrimerHijo, nodo::kVerbo);
  if (v0 == nullptr) v0 = BuscarVerboDeClausulaTipo13(e, gobernante);
  return v0 != nullptr && EsCliticoDeInfinitivoDelSujeto(e, v0, c) ? v0 : nullptr;
}

}  // namespace

bool TRolesDeClausula::Precede(const TNodoEsp* x, const TNodoEsp* y) const {
  return PrecedeEnClausula(x, y, Constituyentes.data(), Cantidad);
}

void MoverNodoDespues(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno) {
  if (x == nullptr || y == nullptr || x == y) return;
  Desligar(x, dueno);
  x->Padre = y->Padre;
  x->Siguiente = y->Siguiente;
  y->Siguiente = x;
}

void MoverNodoAntes(TNodoEsp* x, TNodoEsp* y, TNodoEsp* dueno) {
  if (x == nullptr || y == nullptr || x == y) return;
  Desligar(x, dueno);
  TNodoEsp* padre = Lista(y, dueno);
  bool encontrado = false;
  TNodoEsp* previo = BuscarHermanoAnterior(padre, y, encontrado);
  x->Padre = y->Padre;
  x->Siguiente = y;
  if (previo != nullptr) {
    previo->Siguiente = x;
  } else if (padre != nullptr) {
    padre->PrimerHijo = x;
  }
}

bool CoincidePatronDeHendidura(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t patron, TNodoEsp* clausula) {
  if (clausula == nullptr || patron < 0 || patron >= kPatronesDeHendidura) return false;
  TNodoEsp* p = clausula;
  for (const TElementoDeHendidura& item : kHendiduras[static_cast<size_t>(patron)]) {
    if (item.k == 0 && item.valor == nullptr) break;
    if (p == nullptr) return false;
    TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(p);
    switch (item.k) {
      case 1: {
        const std::string valor = item.valor;
        if (hoja == nullptr || !EmpiezaFormaEspanolaDeLecturaCon(e, hoja->PrimeraPalabra, hoja->LecturaElegida,
                                                                  static_cast<int32_t>(valor.size()), item.valor)) {
          return false;
        }
        p = BuscarSiguienteNodoFueraDeSubarbol(hoja);
        break;
      }
      case 0:
        if (hoja == nullptr) return false;
        p = BuscarSiguienteNodoFueraDeSubarbol(hoja);
        break;
      case 2:
        if (hoja == nullptr || hoja->Tipo != TipoDeNodoDeLetra(item.valor[0])) return false;
        p = BuscarSiguienteNodoFueraDeSubarbol(hoja);
        break;
      default: {
        const uint8_t n = item.tipo;
        if (p->Tipo == n || n == 29) {
          p = BuscarSiguienteNodoFueraDeSubarbol(p);
        } else if ((p->Tipo == nodo::kExpresion || p->Tipo == nodo::kAdverbial) &&
                   (n == nodo::kAdjetivo || n == nodo::kComparacion) &&
                   PalabraPuedeSerCategoria(ctx, e, p->PrimeraPalabra, 'A', 0)) {
          p = BuscarSiguienteNodoFueraDeSubarbol(p);
        } else if (hoja != nullptr &&
                   (hoja->Tipo == n ||
                    (n == nodo::kClausulaInfinitiva && hoja->Tipo == nodo::kVerbo && ObtenerTiempoDeNodo(e, hoja) == 0))) {
          p = BuscarSiguienteNodoFueraDeSubarbol(hoja);
        } else {
          return false;
        }
        break;
      }
    }
    if (p != nullptr && p->Tipo == nodo::kGrupoDeComplementos) p = p->PrimerHijo;
    if (p != nullptr && p->Insertado != 0) p = BuscarSiguienteNodoFueraDeSubarbol(p);
  }
  return true;
}

bool EsClausulaSujetoConSubjuntivo(TRegGlobalEsp* e, TNodoEsp* frase) {
  if (frase == nullptr || frase->MarcaDeFrase != 4) return false;
  TNodoEsp* c = PrimeroDeTipo(frase->PrimerHijo, nodo::kClausula);
  TNodoEsp* v = c != nullptr ? PrimeroDeTipo(c->PrimerHijo, nodo::kVerbo) : nullptr;
  if (v == nullptr && c != nullptr) {
    TNodoEsp* g = PrimeroDeTipo(c->PrimerHijo, nodo::kGrupoDeComplementos);
    if (g != nullptr) v = PrimeroDeTipo(g->PrimerHijo, nodo::kVerbo);
  }
  return v != nullptr && ObtenerTiempoDeNodo(e, v) == 6;
}

bool EsSerConClausulaSujetoEnSubjuntivo(TRegGlobalEsp* e, TNodoEsp* frase, const TNodoEsp* verbo) {
  return verbo != nullptr && NodoTieneFormaEspanola(e, verbo, "ser") && EsClausulaSujetoConSubjuntivo(e, frase);
}

void OrdenarClausula(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c,
                     TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  if (v == nullptr) return;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t lectura = v->LecturaElegida;
  const bool simple = EsVerboTerceraPersonaConCliticoSimple(e, w, lectura);
  TNodoEsp* rige = simple ? nullptr : VerboQueRigeConCliticoDelSujeto(e, c);
  if (r.Pronominal) {
  } else if (simple && ObtenerSegundoRasgoDeLectura(e, w, lectura) == 7) {
    VerboComoGustar(e, dueno, r);
  } else if (rige != nullptr) {
    TNodoEsp* sujeto = BuscarFraseNominalDeClausula(c);
    if (sujeto == nullptr) sujeto = BuscarFraseNominalDeClausula(c->Padre->Padre);
    TransferirInfinitivaConCliticoPropio(e, c, sujeto, r.ConA, c, rige);
  } else if (!simple && r.CliticosDelPrincipal == 0 && EsVerboConCliticoReflexivo(e, w, lectura)) {
    TransferirClausulaReflexiva(ctx, e, dueno, c, r);
  } else {
    ClausulaSujeto(e, r);
    Adverbial(e, c, dueno, r);
    if (r.ObjetoComoSujeto && r.Pronombre1 != nullptr) {
      ObjetoComoSujeto(e, c, dueno, r);
    } else {
      OrdenGeneral(ctx, e, c, dueno, r);
    }
    CliticosComoObjetos(ctx, e, c, dueno, r);
    Posesivos(ctx, e, dueno, r);
    if (!r.SujetoDelante) SujetoIngles(e, c, dueno, r);
    PosesivoDeCliticoPropio(e, r);
    QuitarCliticoReflexivoSobrante(e, v);
  }
  SerYSujetoIt(ctx, e, c, dueno, r);
  PalabraCompanera(e, c, r);
  Encima(e, r);
  if (c->Interrogativa != 0) Pregunta(ctx, e, c, r);
  SujetoAnteAdverbio(e, c, r);
}

bool PrecedeEnClausula(const TNodoEsp* x, const TNodoEsp* y, TNodoEsp* const* items, int32_t cantidad) {
  if (x == nullptr || y == nullptr) return false;
  auto contiene = [](const TNodoEsp* item, const TNodoEsp* n) {
    if (item == n) return true;
    if (n->Tipo != nodo::kVerbo || item->Tipo != nodo::kClausulaInfinitiva) return false;
    for (const TNodoEsp* h = item->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h == n) return true;
    }
    return false;
  };
  for (int32_t i = 0; i < cantidad; ++i) {
    if (items[i] == nullptr) continue;
    if (contiene(items[i], x)) return true;
    if (contiene(items[i], y)) return false;
  }
  return true;
}

void PronombresDeObjeto(TRegGlobalEsp* e, TNodoEsp* n) { PronombresEnForma(e, n, kObjetosDeFrase); }

void PronombresDeObjetoEnFraseConA(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n != nullptr && n->Tipo == nodo::kAConFraseNominal) PronombresDeObjeto(e, n);
}

void PrepararObjetoConA(TRegGlobalEsp* e, TNodoEsp* n) {
  if (n == nullptr) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo != nodo::kPreposicion) continue;
    if (NodoTieneFormaEspanola(e, h, "al")) {
      PonerFormaInglesaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida, "the");
    } else if (NodoTieneFormaEspanola(e, h, "a")) {
      h->Oculto = 1;
    }
  }
  PronombresDeObjetoEnFraseConA(e, n);
}

bool EsAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* e, const TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kAdverbio) return false;
  for (const char* forma : {"ya", "ya no", "por poco", "casi", "nunca", "siempre"}) {
    if (NodoTieneFormaEspanola(e, n, forma)) return true;
  }
  return false;
}

bool BuscarAdverbioQueAntecedeAlSujeto(const TRegGlobalEsp* e, TNodoEsp* n, TNodoEsp*& adverbio) {
  adverbio = nullptr;
  if (n != nullptr && n->Tipo == nodo::kAdverbial) {
    for (TNodoEsp* h = n->PrimerHijo; h != nullptr && adverbio == nullptr; h = h->Siguiente) {
      if (EsAdverbioQueAntecedeAlSujeto(e, h)) adverbio = h;
    }
  } else if (EsAdverbioQueAntecedeAlSujeto(e, n)) {
    adverbio = n;
  }
  return adverbio != nullptr;
}

TNodoEsp* BuscarNodoTipo11(TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kComparacion) return n;
    if (TNodoEsp* dentro = BuscarNodoTipo11(n->PrimerHijo)) return dentro;
  }
  return nullptr;
}

bool TieneComplementoConA(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  if (frase == nullptr || frase->Tipo != nodo::kFrasePronominal) return false;
  for (const TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPreposicion && (NodoTieneFormaEspanola(e, h, "a") || NodoTieneFormaEspanola(e, h, "al"))) return true;
  }
  return false;
}

}  // namespace parlino
