#include "qtxpro/engine/spanish_english/transfer/ClauseTransfer.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/EnglishVerbGroups.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/EnglishSubjectsAuxiliaries.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/PersonalPronouns.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/ClauseWordOrder.h"
#include "qtxpro/engine/spanish_english/transfer/NounPhraseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/PronominalVerbTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TransferWalk.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"


namespace parlino {

namespace {

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

bool EsSubjuntivo(uint8_t t) { return (t >= 6 && t <= 8) || (t >= 15 && t <= 17); }

std::string FormaInglesa(const TRegGlobalEsp* e, const TNodoEsp* n) {
  const TLecturaEsp* l = LecturaDePalabra(e, n->PrimeraPalabra, n->LecturaElegida);
  return l == nullptr || l->FormaInglesa.Data == nullptr ? std::string() : std::string(l->FormaInglesa.Data);
}

// The verb's English form loses a final text (" that" of "want that").
void QuitarFinalIngles(TRegGlobalEsp* e, const TNodoEsp* v, const std::string& final) {
  std::string forma = FormaInglesa(e, v);
  if (forma.size() < final.size() || forma.compare(forma.size() - final.size(), final.size(), final) != 0) return;
  forma.erase(forma.size() - final.size());
  PonerFormaInglesaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, forma.c_str());
}

// The verb's English form ends in a word of the English dictionary other
// than a particle that may follow the object.
bool TerminaEnPalabraInglesa(TArchivosDiccionario* ctx, const TRegGlobalEsp* e, const TNodoEsp* v) {
  return ctx != nullptr && FormaInglesaTerminaEnPreposicion(ctx, e, v->PrimeraPalabra, v->LecturaElegida, true);
}

TNodoEsp* VerboDe(TRegGlobalEsp* e, TNodoEsp* clausula) {
  if (clausula->Tipo == nodo::kClausulaInfinitiva) return BuscarVerboDeClausulaTipo13(e, clausula);
  TNodoEsp* v = PrimeroDeTipo(clausula->PrimerHijo, nodo::kVerbo);
  if (v == nullptr) {
    TNodoEsp* g = PrimeroDeTipo(clausula->PrimerHijo, nodo::kGrupoDeComplementos);
    if (g != nullptr) v = PrimeroDeTipo(g->PrimerHijo, nodo::kVerbo);
  }
  return v;
}

// The verb of the clause whose complement group holds this infinitive
// clause.
TNodoEsp* VerboQueRige(TRegGlobalEsp* e, TNodoEsp* c) {
  if (c->Tipo != nodo::kClausulaInfinitiva || c->Padre == nullptr || c->Padre->Tipo != nodo::kGrupoDeComplementos ||
      c->Padre->Padre == nullptr || c->Padre->Padre->Tipo != nodo::kClausula) {
    return nullptr;
  }
  return VerboDe(e, c->Padre->Padre);
}

// The first "por" in the phrase or the phrases inside it.
TNodoEsp* PrimerPor(TRegGlobalEsp* e, TNodoEsp* n) {
  for (; n != nullptr; n = n->Siguiente) {
    if (n->Tipo == nodo::kPreposicion && NodoTieneFormaEspanola(e, n, "por")) return n;
    if (TNodoEsp* p = PrimerPor(e, n->PrimerHijo)) return p;
  }
  return nullptr;
}

// "vendida por Juan": the agent's "por" reads "by".
void PorDeParticipio(TRegGlobalEsp* e, TNodoEsp* c) {
  if (c->Tipo != nodo::kClausulaDeInfinitivo) return;
  TNodoEsp* v = VerboDe(e, c);
  if (v == nullptr || ObtenerTiempoDeNodo(e, v) != tiempo::kParticipio) return;
  TNodoEsp* frase = nullptr;
  for (TNodoEsp* h = c->PrimerHijo; h != nullptr && frase == nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePreposicional) {
      frase = h;
    } else if (h->Tipo == nodo::kGrupoDeComplementos) {
      frase = PrimeroDeTipo(h->PrimerHijo, nodo::kFrasePreposicional);
    }
  }
  if (frase == nullptr) return;
  TNodoEsp* por = PrimerPor(e, frase->PrimerHijo);
  if (por != nullptr) PonerFormaInglesaDeLectura(e, por->PrimeraPalabra, por->LecturaElegida, "by");
}

// An infinitive governed by a verb without a preposition: after an English
// verb that ends in a preposition ("insist on") or asks for it, a gerund.
void InfinitivaDeVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* c, TNodoEsp* principal) {
  TNodoEsp* n = c->PrimerHijo;
  while (n != nullptr && n->Tipo != nodo::kPreposicion && n->Tipo != nodo::kVerbo) n = n->PrimerHijo;
  if (n != nullptr && n->Tipo == nodo::kPreposicion) return;
  const int32_t w = principal->PrimeraPalabra;
  const uint8_t l = principal->LecturaElegida;
  if ((TerminaEnPalabraInglesa(ctx, e, principal) && !TerminaFormaInglesaDeLecturaEn(e, w, l, 3, " to")) ||
      TieneIndicadorInglesDeLectura(e, w, l, 2)) {
    MarcarInfinitivoDeClausula(e, c, 1);
  }
}

// The infinitive is the subject of "ser" said after its attribute ("es
// posible ganar"): English says it with "to" after "it is possible", not as
// a gerund ("is possible winning").
bool InfinitivoTrasAtributo(const TNodoEsp* c) {
  const TNodoEsp* frase = c->Padre;
  const TNodoEsp* grupo = frase != nullptr ? frase->Padre : nullptr;
  const TNodoEsp* clausula = grupo != nullptr ? grupo->Padre : nullptr;
  if (frase == nullptr || frase->Tipo != nodo::kFraseNominal || frase->PrimerHijo != c || grupo == nullptr ||
      grupo->Tipo != nodo::kGrupoDeComplementos || clausula == nullptr || clausula->Tipo != nodo::kClausula ||
      !Entre(clausula->TipoDePatron, 16, 19)) {
    return false;
  }
  const TNodoEsp* atributo = grupo->PrimerHijo;
  return atributo != nullptr && atributo->Tipo == nodo::kComparacion && atributo->Siguiente == frase;
}

// An infinitive that completes a noun ("la idea de salir"): a gerund, or
// with a compound pronominal verb a "that"-clause; "para" and "por" after
// it are not said.
void InfinitivaDeNombre(TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c) {
  TNodoEsp* v = BuscarVerboDeClausulaTipo13(e, c);
  if (v == nullptr) return;
  const uint8_t t = ObtenerTiempoDeNodo(e, v);
  if (Entre(t, 10, 18) && TieneSePronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida)) {
    v->PersonaVerbo = ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
    PonerTextoAntesEnPrimeraHoja(e, c, "that", 2);
    PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 15);
  } else if (!(dueno != nullptr && dueno->Tipo == nodo::kFraseNominal && dueno->Padre != nullptr &&
               dueno->Padre->Tipo == nodo::kClausula && Entre(dueno->Padre->TipoDePatron, 16, 19)) &&
             !InfinitivoTrasAtributo(c)) {
    MarcarInfinitivoDeClausula(e, c, 0);
  }
  TNodoEsp* primera = BuscarPrimeraHojaDeUnaPalabra(c);
  TNodoEsp* siguiente = primera != nullptr ? BuscarSiguienteNodoFueraDeSubarbol(primera) : nullptr;
  TNodoEsp* hoja = siguiente != nullptr ? BuscarPrimeraHojaDeUnaPalabra(siguiente) : nullptr;
  if (hoja != nullptr && hoja->Tipo == nodo::kPreposicion && (NodoTieneFormaEspanola(e, hoja, "para") || NodoTieneFormaEspanola(e, hoja, "por"))) {
    hoja->Oculto = 1;
  }
}

// "para"/"por" before an infinitive in a prepositional phrase: the English
// introducer is decided with the clause.
void PreposicionDeFrase(TRegGlobalEsp* e, TNodoEsp* c) {
  TNodoEsp* frase = c->Padre;
  if (frase == nullptr || frase->Tipo != nodo::kFrasePreposicional || frase->PrimeraPalabra == 0) return;
  TNodoEsp* p = frase->PrimerHijo;
  if (p == nullptr || p->Siguiente != c || p->Tipo != nodo::kPreposicion) return;
  if (NodoTieneFormaEspanola(e, p, "para") || NodoTieneFormaEspanola(e, p, "por")) p->Oculto = 1;
}

// A clitic that repeats the verb's own person says nothing in English; a
// dative clitic of some verbs goes second.
void CliticoDelVerbo(TRegGlobalEsp* e, TNodoEsp* c, TNodoEsp* v) {
  const uint8_t k = v->CliticoPrimero;
  if (k == 0) return;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  const uint8_t p = ObtenerPersonaDeLectura(e, w, l);
  const bool seNoPronominal = TieneSeNoPronominalLectura(e, w, l);
  const uint8_t rasgo = ObtenerSegundoRasgoDeLectura(e, w, l);
  // "los" (6) beside a plural verb is an object, never the verb's own.
  if ((seNoPronominal || (k == p && k != 6)) && ObtenerTiempoDeNodo(e, v) != tiempo::kImperativo) {
    if ((p == 3 && !seNoPronominal) || ObtenerSubcategoriaDeLectura(e, w, l) > 7 || rasgo == 2 ||
        TieneSePronominalLectura(e, w, l)) {
      return;
    }
    v->CliticoPrimero = v->CliticoSegundo;
    v->CliticoSegundo = 0;
  } else if (p == 3 && ContarNodosDeTipo(c->PrimerHijo, nodo::kFrasePronominal) == 0 &&
             ContarNodosDeTipo(c, nodo::kFrasePronominal) == 0 && (rasgo == 10 || rasgo == 11)) {
    v->CliticoSegundo = k;
    v->CliticoPrimero = 0;
  }
}

// "se le puede ver", "se dejó engañar": with "se" on the verb or on its
// infinitive, the roles the clause lacks come from inside the infinitive.
void RolesDeLaInfinitiva(TRegGlobalEsp* e, TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  TNodoEsp* vi = r.VerboInfinitivo;
  TNodoEsp* inf = r.Infinitiva;
  if (v == nullptr || vi == nullptr || !VerboAdmiteInfinitivoConSe(e, v->PrimeraPalabra, v->LecturaElegida)) return;
  const bool sePrincipal = TieneSePronominalLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  if (!sePrincipal && !TieneSePronominalLectura(e, vi->PrimeraPalabra, vi->LecturaElegida)) return;
  if (r.Sujeto == nullptr) r.Sujeto = BuscarFraseNominalDeClausula(inf);
  if (r.Pronombre1 == nullptr) r.Pronombre1 = BuscarFrasePronominalDeClausula(e, inf);
  if (sePrincipal && r.Pronombre2 == nullptr && r.Pronombre1 != nullptr &&
      ObtenerSubcategoriaDeLectura(e, vi->PrimeraPalabra, vi->LecturaElegida) == 1) {
    r.Pronombre2 = BuscarFrasePronominalDistintaDe(e, inf, r.Pronombre1->PrimeraPalabra);
  }
  if (r.ConA == nullptr) r.ConA = BuscarComplementoConA(inf);
}

// The clause's constituents, walked in order and recorded. A constituent
// that is walked takes its following siblings with it; they are then
// already transferred when the loop reaches them. An infinitive clause is
// only recorded: the clause order walks it once its clitics are settled.
void Recorrer(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, TRolesDeClausula& r) {
  for (TNodoEsp* h = clausula->PrimerHijo; h != nullptr; h = h->Siguiente) {
    switch (h->Tipo) {
      case nodo::kComoPronominal: TransferirFraseNominalEsp(ctx, e, clausula, h, 3); break;
      case nodo::kAConFraseNominal:
        r.Registrar(h);
        TransferirFraseNominalEsp(ctx, e, clausula, h, 2);
        break;
      case nodo::kClausulaInfinitiva: r.Registrar(h); break;
      case nodo::kFraseNominal:
        r.Registrar(h);
        TransferirArbol(ctx, e, clausula, h);
        break;
      case nodo::kFrasePronominal:
        r.Registrar(h);
        TransferirFraseNominalEsp(ctx, e, clausula, h, 1);
        break;
      case nodo::kVerbo:
        if (r.SubordinadaDePasado && ObtenerTiempoDeNodo(e, h) == tiempo::kParticipio) r.ObjetoComoSujeto = true;
        r.Registrar(h);
        r.CliticoAlRegistrar = h->CliticoPrimero;
        CliticoDelVerbo(e, clausula, h);
        break;
      case nodo::kGrupoDeComplementos:
        r.GrupoComplemento = h;
        h->Transferido = 1;
        for (TNodoEsp* g = h->PrimerHijo; g != nullptr; g = g->Siguiente) {
          r.Registrar(g);
          if (g->Tipo == nodo::kFraseNominal) {
            TransferirFraseNominalEsp(ctx, e, h, g, 0);
          } else if (g->Tipo == nodo::kFrasePronominal) {
            TransferirFraseNominalEsp(ctx, e, h, g, 1);
          } else {
            TransferirArbol(ctx, e, clausula, g);
          }
        }
        break;
      default:
        TransferirArbol(ctx, e, clausula, h);
        // Only an adverb of place takes part in the order.
        if (h->Tipo == nodo::kAdverbial && TieneAdverbioDeSubcategoria1(e, h)) r.Registrar(h);
        break;
    }
  }
  for (int32_t i = 0; i < r.Cantidad; ++i) {
    TNodoEsp* n = r.Constituyentes[i];
    switch (n->Tipo) {
      case nodo::kFraseNominal: r.Sujeto = n; break;
      case nodo::kVerbo: r.Verbo = n; break;
      case nodo::kAConFraseNominal: r.ConA = n; break;
      case nodo::kAdverbial: r.Adverbial = n; break;
      case nodo::kClausulaInfinitiva: r.Infinitiva = n; break;
      case nodo::kFrasePronominal:
        if (r.Pronombre1 == nullptr) {
          r.Pronombre1 = n;
        } else if (r.Pronombre2 == nullptr) {
          r.Pronombre2 = n;
          // "dar algo a alguien" read with the reference word first.
          const TNodoEsp* v = r.Verbo;
          if (v != nullptr && v->PalabraReferencia >= 0 &&
              ObtenerSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == 1 &&
              r.Pronombre1->PrimeraPalabra < v->PalabraReferencia) {
            std::swap(r.Pronombre1, r.Pronombre2);
          }
        }
        break;
      default: break;
    }
  }
  if (r.Infinitiva != nullptr && Entre(clausula->TipoDePatron, 25, 37)) {
    r.VerboInfinitivo = BuscarVerboDeClausulaTipo13(e, r.Infinitiva);
    RolesDeLaInfinitiva(e, r);
  }
}

// A verb that governs an infinitive: "no" of the infinitive goes into the
// verb's "to" ("decidió no ir" → "decided not to go"); an English verb
// that ends in a preposition takes a gerund.
void InfinitivaTrasVerbo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  if (!Entre(clausula->TipoDePatron, 25, 37)) return;
  for (int32_t i = 0; i < r.Cantidad; ++i) {
    TNodoEsp* inf = r.Constituyentes[i];
    if (inf->Tipo != nodo::kClausulaInfinitiva || !r.Precede(v, inf)) continue;
    TNodoEsp* vi = BuscarVerboDeClausulaTipo13(e, inf);
    if (vi == nullptr) continue;
    const bool negada = EsNegadaLectura(e, vi->PrimeraPalabra, vi->LecturaElegida);
    if (TerminaEnPalabraInglesa(ctx, e, v)) {
      if (TerminaFormaInglesaDeLecturaEn(e, v->PrimeraPalabra, v->LecturaElegida, 3, " to")) {
        if (negada) {
          std::string forma = FormaInglesa(e, v);
          forma.erase(forma.size() - 2);
          forma += "not to";
          PonerFormaInglesaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, forma.c_str());
        }
        MarcarFormaInglesaRehechaEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 1);
      } else {
        MarcarInfinitivoDeClausula(e, inf, 1);
      }
      continue;
    }
    TNodoEsp* prep = PrimeroDeTipo(inf->PrimerHijo, nodo::kPreposicion);
    if (prep != nullptr && negada) {
      PonerNegadaEnLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, 1);
      MarcarFormaInglesaRehechaEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 1);
    }
  }
}

// Each prepositional phrase after the clause's verb, also those gathered in
// a group of complements, with its preposition.
template <typename F>
void ParaCadaFraseTrasVerbo(TNodoEsp* clausula, const TNodoEsp* v, F&& hacer) {
  auto preposicional = [&](TNodoEsp* frase) {
    TNodoEsp* prep = frase->Tipo == nodo::kFrasePreposicional ? frase->PrimerHijo : nullptr;
    if (prep != nullptr && prep->Tipo == nodo::kPreposicion) hacer(frase, prep);
  };
  bool trasVerbo = false;
  for (TNodoEsp* h = clausula->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h == v) trasVerbo = true;
    if (!trasVerbo) continue;
    if (h->Tipo != nodo::kGrupoDeComplementos) {
      preposicional(h);
      continue;
    }
    for (TNodoEsp* g = h->PrimerHijo; g != nullptr; g = g->Siguiente) preposicional(g);
  }
}

// The "a" of the place reached after a verb whose English is "arrive": English
// arrives "in" a place name and "at" any other place or end ("llegó a Madrid"
// → "arrived in Madrid", "llegaron a un acuerdo" → "arrived at an
// agreement"); "to", the preposition's own reading, is not said after
// "arrive". A time phrase ("a las diez") and an infinitive ("llegó a ser")
// are no place reached.
void PreposicionTrasArrive(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  if (!LecturaTieneFormaInglesa(e, v->PrimeraPalabra, v->LecturaElegida, "arrive")) return;
  ParaCadaFraseTrasVerbo(clausula, v, [e](TNodoEsp* frase, TNodoEsp* prep) {
    TNodoEsp* g = prep->Siguiente;
    if (g == nullptr || g->Tipo != nodo::kGrupoNominal) return;
    // The elided noun of "las diez" has no reading of its own.
    const TNodoEsp* nombre = PrimeroDeTipo(g->PrimerHijo, nodo::kSustantivo);
    if (nombre == nullptr || LecturaDePalabra(e, nombre->PrimeraPalabra, nombre->LecturaElegida) == nullptr ||
        EsFraseTemporal(e, g) != 0) {
      return;
    }
    if (NodoTieneFormaEspanola(e, prep, "a")) {
      PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida,
                                 FrasePreposicionalConNombreDeLugar(e, frase) ? "in" : "at");
    } else if (NodoTieneFormaEspanola(e, prep, "al")) {
      PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "at the");
    }
  });
}

// One says, knows or thinks "about" a topic: after a verb of the class that
// takes a "that" clause (translation number 3: say, know, think), "sobre"
// reads "about", not "on", its first reading.
void PreposicionTrasVerboDeDecir(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  if (ObtenerNumeroDeTraduccionDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 3) return;
  ParaCadaFraseTrasVerbo(clausula, v, [e](TNodoEsp*, TNodoEsp* prep) {
    if (!NodoTieneFormaEspanola(e, prep, "sobre")) return;
    PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "about");
  });
}

// A length of time after "por" or "durante" is said with "for": "trabaj\xf3
// por tres horas" worked "for three hours", not "by" (the first reading of
// "por") nor "during" ("durante a\xf1os": "for years"). A length is a time
// noun (a unit: hora, d\xeda, a\xf1o) counted by a number, "un", a quantity
// word or nothing (a bare plural); with a definite article, a demonstrative
// or a possessive it is a time the action falls in ("durante el d\xeda",
// "por la ma\xf1ana"), and a weekday is no length.
bool EsDuracion(TRegGlobalEsp* e, const TNodoEsp* g) {
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal) return false;
  const TNodoEsp* nombre = PrimeroDeTipo(g->PrimerHijo, nodo::kSustantivo);
  const TLecturaEsp* l = nombre == nullptr ? nullptr : LecturaDePalabra(e, nombre->PrimeraPalabra, nombre->LecturaElegida);
  if (l == nullptr || l->RasgoDeSubcategoria != 3 || EsDiaDeLaSemana(e, nombre->PrimeraPalabra, nombre->LecturaElegida)) {
    return false;
  }
  bool contado = false;
  for (const TNodoEsp* h = g->PrimerHijo; h != nombre; h = h->Siguiente) {
    if ((h->Tipo == nodo::kAdjetivo && ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == 8) ||
        NodoTieneAlgunaFormaEspanola(e, h, {"un", "uno", "una", "unos", "unas", "varios", "varias", "mucho", "muchos", "muchas", "poco", "pocos",
                "pocas", "alguno", "algunos", "algunas", "tanto", "tantos", "tantas"})) {
      contado = true;
    } else if (h->Tipo != nodo::kAdverbio && !NodoTieneAlgunaFormaEspanola(e, h, {"m\xe1s", "menos"})) {  // "casi tres horas"
      return false;
    }
  }
  return contado || l->NumeroDeForma == 2;
}

// "va a comer", "iba a llamar": "ir a" + infinitive in the present or the
// imperfect is what is about to happen, "is going to" / "was going to"; the
// English of "ir" alone said a movement ("He goes to eat"), and "be going
// to" still covers one ("is going to work by car"). The preterite is the
// movement only ("fue a comer", "went to eat").
void IrAInfinitivo(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  if (!NodoTieneFormaEspanola(e, v, "ir") || r.GrupoComplemento == nullptr) return;
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  if (t != 1 && t != 2) return;
  const TNodoEsp* inf = r.GrupoComplemento->PrimerHijo;
  const TNodoEsp* a = inf != nullptr && inf->Tipo == nodo::kClausulaInfinitiva ? inf->PrimerHijo : nullptr;
  if (a == nullptr || a->Tipo != nodo::kPreposicion || !NodoTieneFormaEspanola(e, a, "a") || a->Siguiente == nullptr ||
      a->Siguiente->Tipo != nodo::kVerbo) {
    return;
  }
  TLecturaEsp* l = LecturaDePalabra(e, v->PrimeraPalabra, v->LecturaElegida);
  if (l == nullptr || l->FormaInglesa.Data == nullptr || std::string_view(l->FormaInglesa.Data) != "go") return;
  l->TieneGerundio = 1;
}

void PreposicionDeDuracion(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  ParaCadaFraseTrasVerbo(clausula, r.Verbo, [e](TNodoEsp*, TNodoEsp* prep) {
    if (!NodoTieneAlgunaFormaEspanola(e, prep, {"por", "durante"})) return;
    const TNodoEsp* g = prep->Siguiente;
    if (g != nullptr && g->Tipo == nodo::kFraseNominal) g = PrimeroDeTipo(g->PrimerHijo, nodo::kGrupoNominal);
    if (!EsDuracion(e, g)) return;
    PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "for");
  });
}

// A present with "desde hace" + a length says what has gone on up to now:
// English puts the verb in the present perfect ("vive aqu\xed desde hace dos
// a\xf1os": "has lived here for two years", not "lives here").
void PresenteConDesdeHace(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  if (ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 1) return;
  bool desdeHace = false;
  ParaCadaFraseTrasVerbo(clausula, v, [&](TNodoEsp*, TNodoEsp* prep) {
    if (NodoTieneFormaEspanola(e, prep, "desde hace")) desdeHace = true;
  });
  if (desdeHace) PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 10);
}

// "es capaz de conducir", "es f\xe1cil de leer", "est\xe1 listo para salir": an
// infinitive right after the predicate adjective is the adjective's
// complement, said with "to" ("able to drive", "easy to read", "ready to
// leave"); read as the verb's, "de" gave "from" + gerund. After a
// participle "de" reads "of" + gerund ("cansado de esperar": "tired of
// waiting"). True when the infinitive was said here.
bool ComplementaAlAdjetivo(TRegGlobalEsp* e, const TNodoEsp* antes, TNodoEsp* inf, TNodoEsp* prep, int32_t codigo) {
  if (antes == nullptr || antes->Tipo != nodo::kComparacion || (codigo != 2 && codigo != 3)) return false;
  const TNodoEsp* a = antes->PrimerHijo;
  while (a != nullptr && a->Siguiente != nullptr) a = a->Siguiente;
  if (a == nullptr || a->Tipo != nodo::kAdjetivo || a->UltimaPalabra + 1 != prep->PrimeraPalabra) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, a->PrimeraPalabra, a->LecturaElegida);
  const std::string_view ingles = l != nullptr && l->FormaInglesa.Data != nullptr ? l->FormaInglesa.Data : "";
  const bool participio = ingles.ends_with("ed");
  if (participio && codigo == 2) return false;
  if (participio) {
    PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "of");
    MarcarInfinitivoDeClausula(e, inf, 1);
    return true;
  }
  PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "to");
  // The parse may have made the infinitive after "de" a gerund already.
  const TNodoEsp* vi = BuscarVerboDeClausulaTipo13(e, inf);
  if (vi != nullptr && ObtenerTiempoVerbalDeLectura(e, vi->PrimeraPalabra, vi->LecturaElegida) == tiempo::kGerundio) {
    PonerTiempoVerbalDeLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 0);
    MarcarGerundioForzadoEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 0);
  }
  return true;
}

// An infinitive clause after its verb, introduced by a preposition the verb
// does not take: "a" reads "to", "para" and "por" "in order to", "de"
// "from" + gerund, "en" a gerund; the infinitive loses its own "to".
void PreposicionDeInfinitiva(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  if (Entre(clausula->TipoDePatron, 25, 37)) return;
  const TNodoEsp* v = r.Verbo;
  for (int32_t i = 0; i < r.Cantidad; ++i) {
    TNodoEsp* inf = r.Constituyentes[i];
    if (inf->Tipo != nodo::kClausulaInfinitiva || !PrecedeEnClausula(v, inf, r.Constituyentes.data(), r.Cantidad)) {
      continue;
    }
    TNodoEsp* prep = PrimeroDeTipo(inf->PrimerHijo, nodo::kPreposicion);
    const TNodoEsp* vi = BuscarVerboDeClausulaTipo13(e, inf);
    if (prep == nullptr || vi == nullptr) continue;
    const int32_t codigo = ObtenerCodigoDePreposicionDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida);
    if (codigo == ObtenerRasgoDeSubcategoriaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) ||
        ObtenerLongitudDeExpresion(e, v->PrimeraPalabra, v->LecturaElegida) > 0) {
      continue;
    }
    const bool porOculta = prep->Oculto != 0 && codigo == 6;
    if (!porOculta) MarcarFormaInglesaRehechaEnLectura(e, vi->PrimeraPalabra, vi->LecturaElegida, 1);
    if (i > 0 && ComplementaAlAdjetivo(e, r.Constituyentes[i - 1], inf, prep, codigo)) continue;
    switch (codigo) {
      case 1: PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "to"); break;
      case 2:
      case 6: PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "in order to"); break;
      case 3:
        PonerFormaInglesaDeLectura(e, prep->PrimeraPalabra, prep->LecturaElegida, "from");
        MarcarInfinitivoDeClausula(e, inf, 1);
        break;
      case 5: MarcarInfinitivoDeClausula(e, inf, 1); break;
      default: break;
    }
  }
}

bool Negada(TRegGlobalEsp* e, const TNodoEsp* v) {
  return EsNegadaLectura(e, v->PrimeraPalabra, v->LecturaElegida);
}

// A negative word as the subject of a negated verb says the negation in
// English ("no pasa nada" is "nothing happens", "no viene nadie" "nobody
// comes"): a verb that kept its "not" as well said the opposite.
void SujetoNegativo(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  const TNodoEsp* s = r.Sujeto;
  TNodoEsp* v = r.Verbo;
  if (s == nullptr || !Negada(e, v) || ContarNodosDeTipo(s, nodo::kPronombre) != 1 ||
      ContarPalabrasDeNodo(s) != 1) {
    return;
  }
  const TNodoEsp* p = BuscarEnesimoNodoDeTipo(const_cast<TNodoEsp*>(s), nodo::kPronombre, 1);
  // "ninguno" is left: its English as a pronoun is "any", no negative word.
  if (NodoTieneFormaEspanola(e, p, "nada") || NodoTieneFormaEspanola(e, p, "nadie")) {
    PonerNegadaEnLectura(e, v->PrimeraPalabra, v->LecturaElegida, 0);
  }
}

// "nunca" or "jamás" before the verb negates the clause as "no" does,
// and the English "never" says the negation: "nunca hago nada" is "I never
// do anything", not "I never do nothing".
bool NuncaAntesDelVerbo(TRegGlobalEsp* e, TNodoEsp* clausula, const TNodoEsp* v) {
  for (TNodoEsp* h = clausula->PrimerHijo; h != nullptr && h != v; h = h->Siguiente) {
    if (h->Tipo != nodo::kAdverbio && h->Tipo != nodo::kAdverbial) continue;
    TNodoEsp* a = h->Tipo == nodo::kAdverbio ? h : BuscarEnesimoNodoDeTipo(h, nodo::kAdverbio, 1);
    if (a != nullptr && NodoTieneAlgunaFormaEspanola(e, a, {"nunca", "jam\xe1s"})) return true;
  }
  return false;
}

// "ningún" reads "a" and "nadie" "anybody" when the clause is negated.
void PalabrasNegativas(TRegGlobalEsp* e, TNodoEsp* clausula, const TRolesDeClausula& r) {
  SujetoNegativo(e, r);
  if (r.Pronombre1 == nullptr || (!Negada(e, r.Verbo) && !NuncaAntesDelVerbo(e, clausula, r.Verbo))) return;
  struct Par {
    const char* espanol;
    const char* ingles;
  };
  TNodoEsp* nucleo = PrimeroDeTipo(r.Pronombre1->PrimerHijo, nodo::kGrupoNominal);
  if (nucleo != nullptr && ContarNodosDeTipo(nucleo, nodo::kAdjetivo) == 1) {
    TNodoEsp* a = BuscarEnesimoNodoDeTipo(nucleo, nodo::kAdjetivo, 1);
    for (const Par& x : {Par{"ning\xfan", "a"}, Par{"ninguna", "a"}}) {
      if (NodoTieneFormaEspanola(e, a, x.espanol)) PonerFormaInglesaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida, x.ingles);
    }
    return;
  }
  if (ContarNodosDeTipo(r.Pronombre1, nodo::kPronombre) != 1) return;
  TNodoEsp* p = BuscarEnesimoNodoDeTipo(r.Pronombre1, nodo::kPronombre, 1);
  // "nada" is one of them too: "no hago nada" is "I do not do anything",
  // never "not ... nothing".
  for (const Par& x : {Par{"nadie", "anybody"}, Par{"ninguno", "anyone"}, Par{"ninguna", "anyone"},
                       Par{"nada", "anything"}}) {
    if (NodoTieneFormaEspanola(e, p, x.espanol)) {
      PonerFormaInglesaDeLectura(e, p->PrimeraPalabra, p->LecturaElegida, x.ingles);
      return;
    }
  }
}

// "sin haberlo visto nunca" → "without ever having seen it".
void NuncaTrasSin(TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c, TNodoEsp* v) {
  if (dueno == nullptr || dueno->Tipo != nodo::kFrasePreposicional || !NodoTieneFormaEspanola(e, dueno->PrimerHijo, "sin") ||
      ContarNodosDeTipo(c, nodo::kAdverbio) != 1) {
    return;
  }
  TNodoEsp* a = BuscarEnesimoNodoDeTipo(c, nodo::kAdverbio, 1);
  if (!NodoTieneFormaEspanola(e, a, "nunca")) return;
  PonerFormaInglesaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida, "ever");
  MoverNodoAntes(a, v, c);
}

constexpr std::array<const char*, 10> kReflexivos = {"",           "myself",     "yourself", "himself", "ourselves",
                                                     "yourselves", "themselves", "herself",  "itself",  "themselves"};

// One adverb in the clause: "ya" with a past reads "already"; "para sí"
// reads the reflexive of the verb's person.
void AdverbioUnico(TRegGlobalEsp* e, TNodoEsp* clausula, const TNodoEsp* v) {
  if (ContarNodosDeTipo(clausula, nodo::kAdverbio) != 1) return;
  TNodoEsp* a = BuscarEnesimoNodoDeTipo(clausula, nodo::kAdverbio, 1);
  if (a == nullptr) return;
  if (NodoTieneFormaEspanola(e, a, "ya")) {
    const uint8_t t = ObtenerTiempoDeNodo(e, v);
    if (e->LetraElegida[a->PrimeraPalabra] == 'X' && (t == 2 || t == 3 || t == 11 || t == 12 || t == 16 || t == 17)) {
      PonerFormaInglesaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida, "already");
    }
    return;
  }
  if (!NodoTieneFormaEspanola(e, a, "para s\xed")) return;
  const uint8_t persona = v->PersonaVerbo;
  const char* reflexivo = v->GeneroDeForma == 2 && persona == 3 ? "herself"
                          : persona < kReflexivos.size()        ? kReflexivos[persona]
                                                                : "";
  if (*reflexivo != '\0') PonerFormaInglesaDeLectura(e, a->PrimeraPalabra, a->LecturaElegida, reflexivo);
}

// The object pronouns of a noun phrase ("quiero que él venga" → "I want
// him to come").
void SujetoComoObjeto(TRegGlobalEsp* e, TNodoEsp* frase) {
  for (TNodoEsp* g = frase->PrimerHijo; g != nullptr; g = g->Siguiente) {
    if (g->Tipo == nodo::kPronombre) {
      PronombresDeObjeto(e, frase);
      return;
    }
  }
  PronombresDeObjeto(e, PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal));
}

void OcultarSubarbol(TNodoEsp* n) {
  n->Oculto = 1;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) OcultarSubarbol(h);
}

// "le pedí que viniera" → "I asked him to come": the person the main verb's
// clitic names is the subject of the "que"-clause, which becomes an English
// infinitive after it; any other "que"-clause keeps its "that".
void QueConCliticoDelPrincipal(TRegGlobalEsp* e, TNodoEsp* v, TNodoEsp* vc, TNodoEsp* que, TNodoEsp* sujeto,
                               TNodoEsp* conA, bool subjuntivo) {
  const uint8_t persona = PersonaVerbalDePronombre(v->CliticoPrimero);
  const auto mostrarQue = [que](bool mostrar) {
    if (que != nullptr) que->Oculto = mostrar ? 0 : 1;
  };
  const auto infinitivo = [e, vc] { PonerTiempoVerbalDeLectura(e, vc->PrimeraPalabra, vc->LecturaElegida, 0); };
  mostrarQue(false);
  if (!subjuntivo) {
    mostrarQue(true);
    return;
  }
  if (sujeto != nullptr) {
    if (vc->PersonaVerbo != persona || !EsFraseNominalDePronombreSolo(e, sujeto)) {
      mostrarQue(true);
      return;
    }
    v->CliticoPrimero = 0;
    if (conA == nullptr) {
      SujetoComoObjeto(e, sujeto);
      infinitivo();
      return;
    }
    PrepararObjetoConA(e, conA);
    if (ObtenerPersonaDeNodo(conA) == ObtenerPersonaDeNodo(sujeto) && conA->Genero == sujeto->Genero) {
      OcultarSubarbol(sujeto);
      infinitivo();
    }
    return;
  }
  uint8_t personal = 0;
  const uint8_t propio = ElegirPronombreDeTerceraPersona(e, vc, vc, personal);
  if (propio != persona && !(propio == 1 && persona == 3)) {
    mostrarQue(true);
    return;
  }
  if (conA != nullptr) {
    PrepararObjetoConA(e, conA);
    v->CliticoPrimero = 0;
  }
  infinitivo();
  vc->TipoDeSujeto = 2;
}

// "que" + a subjunctive after a verb of wanting or of kind 10 becomes an
// English infinitive: "quiero que vengas" → "I want you to come", "es hora
// de que vengas" → "for you to come"; after a verb of saying the
// subjunctive reads with "should".
void ClausulaQue(TRegGlobalEsp* e, TNodoEsp* clausula, TNodoEsp* v, TNodoEsp* conA) {
  if (!Entre(clausula->TipoDePatron, 20, 24)) return;
  TNodoEsp* grupo = nullptr;
  for (TNodoEsp* h = v->Siguiente; h != nullptr && grupo == nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoDeComplementos) grupo = h;
  }
  if (grupo == nullptr) return;
  TNodoEsp* que = nullptr;
  TNodoEsp* c = nullptr;
  for (TNodoEsp* h = grupo->PrimerHijo; h != nullptr && c == nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kConjuncion && NodoTieneFormaEspanola(e, h, "que")) que = h;
    if (h->Tipo == nodo::kClausula) c = h;
  }
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  if (c == nullptr || (que == nullptr && !TerminaFormaEspanolaDeLecturaEn(e, w, l, 4, " que"))) return;
  TNodoEsp* vc = VerboDe(e, c);
  if (vc == nullptr) return;
  const bool subjuntivo = EsSubjuntivo(ObtenerTiempoDeNodo(e, vc));
  TNodoEsp* sujeto = PrimeroDeTipo(c->PrimerHijo, nodo::kFraseNominal);
  auto ocultarQue = [que] {
    if (que != nullptr) que->Oculto = 1;
  };
  auto infinitivo = [&] {
    QuitarFinalIngles(e, v, " that");
    PonerTiempoVerbalDeLectura(e, vc->PrimeraPalabra, vc->LecturaElegida, 0);
  };
  if (NodoTieneFormaEspanola(e, v, "querer") || NodoTieneFormaEspanola(e, v, "necesitar")) {
    ocultarQue();
    if (!subjuntivo) return;
    if (sujeto != nullptr) {
      SujetoComoObjeto(e, sujeto);
    } else {
      uint8_t personal = 0;
      v->CliticoPrimero = ElegirPronombreDeTerceraPersona(e, vc, vc, personal);
    }
    infinitivo();
    return;
  }
  if (ObtenerSubcategoriaDeLectura(e, w, l) == 10) {
    ocultarQue();
    if (!subjuntivo) return;
    if (sujeto != nullptr) {
      PonerTextoAntesEnPrimeraHoja(e, sujeto, "for", 0);
      SujetoComoObjeto(e, sujeto);
    } else {
      static constexpr std::array<const char*, 10> kObjetos = {"",    "me",   "you", "him", "us",
                                                               "you", "them", "her", "it",  "them"};
      uint8_t personal = 0;
      const uint8_t k = ElegirPronombreDeTerceraPersona(e, vc, vc, personal);
      const std::string texto = std::string("for ") + (k < kObjetos.size() ? kObjetos[k] : "");
      PonerTextoAntesEnPrimeraHoja(e, vc, texto.c_str(), 1);
    }
    infinitivo();
    return;
  }
  const uint8_t k = v->CliticoPrimero;
  if (ObtenerNumeroDeTraduccionDeLectura(e, w, l) == 2 && k != 0) {
    QueConCliticoDelPrincipal(e, v, vc, que, sujeto, conA, subjuntivo);
    return;
  }
  if (subjuntivo && EsVerboDeDecir(e, w, l)) {
    LecturaDePalabra(e, vc->PrimeraPalabra, vc->LecturaElegida)->TipoDeGrupoVerbal = 4;
  }
}

// "es posible que venga", "es importante que comas": the clause an
// attribute of "ser" governs with "que" says what may or should be so, and
// English says it in the indicative ("It is possible that he comes"); the
// bare form read as an order or a plural ("that he come").
void ClausulaQueDeAtributo(TRegGlobalEsp* e, TNodoEsp* clausula) {
  if (clausula->TipoDePatron != 19) return;
  for (TNodoEsp* g = clausula->PrimerHijo; g != nullptr; g = g->Siguiente) {
    if (g->Tipo != nodo::kGrupoDeComplementos) continue;
    for (TNodoEsp* h = g->PrimerHijo; h != nullptr; h = h->Siguiente) {
      TNodoEsp* c = h->Siguiente;
      if (h->Tipo == nodo::kConjuncion && NodoTieneFormaEspanola(e, h, "que") && c != nullptr &&
          c->Tipo == nodo::kClausula) {
        DecirSubjuntivoEnIndicativo(e, VerboDe(e, c));
      }
    }
  }
}

// A word the dictionary does not know, read as a noun: a name ("Tom"),
// which English writes without an article.
bool EsNombreDesconocido(const TRegGlobalEsp* e, const TNodoEsp* hoja) {
  const TLecturaEsp* l = LecturaDePalabra(e, hoja->PrimeraPalabra, hoja->LecturaElegida);
  return l != nullptr && l->HechaPorElMotor != 0 && l->ParteDeOracion == PartOfSpeech::Noun && l->PrimerRasgo == 0 &&
         (l->FormaEspanola.Data == nullptr || std::string_view(l->FormaEspanola.Data) != "%");
}

// A bare subject that names a thing, not a concept, takes "the" in English;
// names and pronouns take none. Only a noun phrase before its verb is
// surely the subject: one after it may be an attribute the parse took for
// one ("era policía").
void ArticuloDelSujeto(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  TNodoEsp* s = r.Sujeto;
  if (s == nullptr || !r.Precede(s, r.Verbo) || TipoSemanticoAdmiteConcepto(ObtenerTipoSemanticoDeNodo(s)) ||
      ObtenerTipoDeDeterminanteDeFrase(e, s) != 0) {
    return;
  }
  const TNodoEsp* hoja = BuscarPrimeraHojaDeUnaPalabra(s);
  // Only a phrase that opens with its noun: one whose English opens with
  // its adjectives ("la casa blanca y roja") already says its article.
  if (hoja == nullptr || hoja->Tipo != nodo::kSustantivo || hoja->Insertado != 0 || EsNombreDesconocido(e, hoja)) {
    return;
  }
  // Subcategories 4 and 5 are proper nouns ("África", "Juan").
  const uint8_t sub = ObtenerSubcategoriaDeLectura(e, hoja->PrimeraPalabra, hoja->LecturaElegida);
  if (sub == 4 || sub == 5) return;
  PonerTextoAntesEnPrimeraHoja(e, s, "the", 0);
}

// "los libros m�s interesantes": a superlative singles its noun out, and
// English keeps "the" before it ("the most interesting books"; without it
// "most interesting books" reads as a quantity).
bool ConGradoSuperlativo(const TRegGlobalEsp* e, const TNodoEsp* frase) {
  const TNodoEsp* g = frase == nullptr ? nullptr
                      : frase->Tipo == nodo::kGrupoNominal ? frase
                                                           : PrimeroDeTipo(frase->PrimerHijo, nodo::kGrupoNominal);
  for (const TNodoEsp* h = g != nullptr ? g->PrimerHijo : nullptr; h != nullptr; h = h->Siguiente) {
    const TNodoEsp* x = h->Siguiente;
    if (h->PrimerHijo == nullptr && x != nullptr && x->Tipo == nodo::kAdjetivo &&
        NodoTieneAlgunaFormaEspanola(e, h, {"m\xe1s", "menos"})) {
      return true;
    }
  }
  return false;
}

// English says an abstract noun in general without an article: "la vida es
// bella" → "life is beautiful". The subject must carry its determiner.
void ArticuloDeSujetoAbstracto(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  TNodoEsp* s = r.Sujeto;
  if (s == nullptr || !EsFraseDeterminadaCompatible(e, s, r.Verbo->PersonaVerbo, false) ||
      !EsNucleoAbstractoConArticuloDefinido(e, s, nullptr) || ConGradoSuperlativo(e, s)) {
    return;
  }
  OcultarArticuloInicial(e, s);
}

// A singular noun of an idea that the dictionary does not mark as a mass
// noun: English counts such a noun ("a plan", "a problem", "a decision"),
// and a countable singular never stands bare ("they carried out the plan",
// not "carried out plan"). Nouns of feeling (subcategory 3: "el amor", "la
// envidia") are mass nouns in English and keep losing their article.
bool ObjetoContable(TRegGlobalEsp* e, TNodoEsp* objeto) {
  const TNodoEsp* g = BuscarGrupoNominalDeFrase(objeto);
  if (g == nullptr || g->Tipo != nodo::kGrupoNominal) return false;
  const TNodoEsp* nombre = PrimeroDeTipo(g->PrimerHijo, nodo::kSustantivo);
  if (nombre == nullptr) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, nombre->PrimeraPalabra, nombre->LecturaElegida);
  return l != nullptr && l->Subcategoria == 2 && l->NumeroDeForma != 2 && l->RasgoDeSubcategoria != 2;
}

// The same for the object, where a mass noun or a plural counts too ("bebo
// la leche" → "I drink milk"); a clitic pair or the governing verb's clitics
// tie the object to a person, and it keeps its article.
void ArticuloDeObjetoAbstracto(TRegGlobalEsp* e, const TRolesDeClausula& r) {
  TNodoEsp* p = r.Pronombre1;
  const TNodoEsp* v = r.Verbo;
  // A lone object clitic beside an object phrase names whom the object is
  // told or given: that object is a particular one ("me dijo la verdad" →
  // "told me the truth", not "truth").
  const uint8_t clitico = ObtenerCliticoDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, 1);
  if (p == nullptr || r.CliticosDelPrincipal != 0 ||
      ObtenerCliticosDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) != 0 ||
      (clitico >= 1 && clitico <= 11) ||
      !EsFraseDeterminadaCompatible(e, p, v->PersonaVerbo, true) ||
      !EsNucleoAbstractoConArticuloDefinido(e, p, nullptr) || ObjetoContable(e, p) || ConGradoSuperlativo(e, p)) {
    return;
  }
  OcultarArticuloInicial(e, p);
}

// A pronominal verb, or a verb whose infinitive is pronominal, has its own
// handlers for subject and objects.
void Pronominales(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* c, TRolesDeClausula& r) {
  TNodoEsp* v = r.Verbo;
  const int32_t w = v->PrimeraPalabra;
  const uint8_t l = v->LecturaElegida;
  if (!TieneSePronominalLectura(e, w, l) &&
      (r.Infinitiva == nullptr || !InfinitivoConSeDeVerboTerceraPersona(e, w, l, r.Infinitiva))) {
    return;
  }
  const int32_t tipo = c->TipoDePatron;
  if (Entre(tipo, 25, 37)) {
    TransferirPronominalConInfinitiva(ctx, e, v, tipo, r.Cantidad, r.Constituyentes.data(), c, r.Infinitiva,
                                      r.ConA, r.Pronombre2, r.Pronombre1, r.Sujeto, r.VerboInfinitivo);
  } else if (c->Tipo != nodo::kClausulaInfinitiva) {
    TransferirPronominal(ctx, e, v, tipo, r.Cantidad, r.Constituyentes.data(), c, r.ConA, r.Pronombre2,
                         r.Pronombre1, r.Sujeto);
  }
  r.Pronominal = true;
}

}  // namespace

uint8_t ElegirPronombreDeTerceraPersona(TRegGlobalEsp* e, const TNodoEsp* v, const TNodoEsp* a,
                                        uint8_t& personal) {
  personal = 0;
  if (v == nullptr) return 0;
  const uint8_t tipo = v->Padre != nullptr ? v->Padre->TipoDePatron : 0;
  if (v->PersonaVerbo != 3) return v->PersonaVerbo;
  if (a == nullptr) a = v;
  const int32_t w = a->PrimeraPalabra;
  const uint8_t r = a->LecturaElegida;
  const uint8_t c = ObtenerSubcategoriaDeLectura(e, w, r);
  const uint8_t g = (c >= 8 || (TieneSePronominalLectura(e, w, r) && ObtenerSegundoRasgoDeLectura(e, w, r) == 12))
                        ? ObtenerGeneroDeLectura(e, w, r)
                        : ObtenerPrimerRasgoDeLectura(e, w, r);
  if (g == 2 || g >= 5) return 8;
  if (c == 10 || tipo == 19) return 8;
  if (c == 3) {
    personal = 1;
    return 3;
  }
  return a->GeneroDeForma == 2 ? 7 : 3;
}

namespace {

bool EsConjuncionLeida(const TRegGlobalEsp* e, const TNodoEsp* n, const char* forma) {
  return n != nullptr && n->Tipo == nodo::kConjuncion &&
         LecturaTieneFormaEspanola(e, n->PrimeraPalabra, n->LecturaElegida, forma);
}

// An imperfect that was going on when something happened, or while
// something else went on, is the English progressive ("Cuando llegu�,
// llov�a.": it was raining; "mientras com�amos": while we were eating),
// where the simple past tells a next event ("it rained"). Only a verb with
// nothing after it but adverbs (a subject before it), not "ser" or
// "estar": with an object or a predicate the imperfect is mostly a state,
// whose progressive English has not ("was knowing", "was being tall").
void ImperfectoEnCurso(TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c, const TRolesDeClausula& r) {
  const TNodoEsp* v = r.Verbo;
  TLecturaEsp* l = LecturaDePalabra(e, v->PrimeraPalabra, v->LecturaElegida);
  if (l == nullptr || l->TiempoVerbal != 2 || l->TipoDeGrupoVerbal != 0 || l->EsFormaCompuesta != 0 ||
      l->TieneGerundio != 0 || l->MarcaPasiva1 != 0 || l->MarcaPasiva2 != 0 ||
      v->CliticoPrimero != 0 || v->CliticoSegundo != 0 ||
      EsSerOEstar(e, v->PrimeraPalabra, v->LecturaElegida)) {
    return;
  }
  bool trasVerbo = false;
  for (const TNodoEsp* h = c->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h == v) {
      trasVerbo = true;
    } else if (h->Tipo != nodo::kAdverbio && h->Tipo != nodo::kAdverbial &&
               (trasVerbo || (h->Tipo != nodo::kFraseNominal && h->Tipo != nodo::kGrupoNominal &&
                              h->Tipo != nodo::kFrasePronominal && h->Tipo != nodo::kSustantivo))) {
      return;
    }
  }
  const TNodoEsp* padre = c->Padre != nullptr ? c->Padre : dueno;
  if (padre == nullptr) return;
  bool enCurso = padre->Tipo == nodo::kConstruccionConNexo && EsConjuncionLeida(e, padre->PrimerHijo, "mientras");
  for (const TNodoEsp* h = padre->PrimerHijo; h != nullptr && h != c && !enCurso; h = h->Siguiente) {
    enCurso = h->Siguiente == c && EsConjuncionLeida(e, h, "mientras");
  }
  // The main clause beside a "cuando" whose verb is a preterite.
  for (const TNodoEsp* h = padre->PrimerHijo; h != nullptr && !enCurso && padre->Tipo != nodo::kConstruccionConNexo;
       h = h->Siguiente) {
    if (h == c || h->Tipo != nodo::kConstruccionConNexo || !EsConjuncionLeida(e, h->PrimerHijo, "cuando")) continue;
    for (const TNodoEsp* k = h->PrimerHijo; k != nullptr && !enCurso; k = k->Siguiente) {
      const TNodoEsp* otro = k->Tipo == nodo::kClausula ? PrimeroDeTipo(k->PrimerHijo, nodo::kVerbo) : nullptr;
      enCurso = otro != nullptr && ObtenerTiempoVerbalDeLectura(e, otro->PrimeraPalabra, otro->LecturaElegida) == 3;
    }
  }
  if (enCurso) l->TieneGerundio = 1;
}

}  // namespace

void TransferirClausula(TArchivosDiccionario* ctx, TRegGlobalEsp* e, TNodoEsp* dueno, TNodoEsp* c) {
  if (c == nullptr) return;
  TRolesDeClausula r;
  TNodoEsp* principal = VerboQueRige(e, c);
  if (principal != nullptr && c->Transferido == 0) {
    // The governing clause places a clitic the infinitive carries for it.
    if (EsCliticoDeVerboEnInfinitivo(e, principal, c) || InfinitivoTieneDosCliticos(e, principal, c)) {
      c->Transferido = 1;
      return;
    }
    if (TNodoEsp* propio = BuscarVerboDeClausulaTipo13(e, c)) {
      propio->PersonaVerbo = principal->PersonaVerbo;
      propio->GeneroDeForma = principal->GeneroDeForma;
      // The subject's gender and type as well: its reflexive is said by
      // them ("Mar�a quiere peinarse": "herself", never "itself").
      propio->Genero = principal->Genero;
      propio->TipoSemantico = principal->TipoSemantico;
    }
  }
  if (c->Transferido != 0 || (c->Tipo != nodo::kClausula && c->Tipo != nodo::kClausulaInfinitiva &&
                              c->Tipo != nodo::kClausulaDeInfinitivo)) {
    return;
  }
  PorDeParticipio(e, c);
  if (principal != nullptr) {
    r.CliticosDelPrincipal =
        ObtenerCliticosDeLectura(e, principal->PrimeraPalabra, principal->LecturaElegida);
    r.PersonaDelPrincipal = principal->PersonaVerbo;
    InfinitivaDeVerbo(ctx, e, c, principal);
  }
  r.SubordinadaDePasado = c->Tipo == nodo::kClausulaDeInfinitivo && c->Padre != nullptr &&
                          c->Padre->Tipo != nodo::kGrupoDeComplementos;
  if (c->Tipo == nodo::kClausulaInfinitiva && c->Padre != nullptr &&
      (c->Padre->Tipo == nodo::kFraseNominal || c->Padre->Tipo == nodo::kFrasePronominal)) {
    InfinitivaDeNombre(e, dueno, c);
  }
  if (c->Tipo == nodo::kClausulaInfinitiva) PreposicionDeFrase(e, c);
  c->Transferido = 1;
  Recorrer(ctx, e, c, r);
  if (r.Verbo == nullptr) return;
  ImperfectoEnCurso(e, dueno, c, r);
  InfinitivaTrasVerbo(ctx, e, c, r);
  PreposicionDeInfinitiva(e, c, r);
  PreposicionTrasArrive(e, c, r);
  PreposicionTrasVerboDeDecir(e, c, r);
  PreposicionDeDuracion(e, c, r);
  IrAInfinitivo(e, r);
  PresenteConDesdeHace(e, c, r);
  ClausulaQue(e, c, r.Verbo, r.ConA);
  ClausulaQueDeAtributo(e, c);
  ArticuloDeSujetoAbstracto(e, r);
  ArticuloDelSujeto(e, r);
  ArticuloDeObjetoAbstracto(e, r);
  PalabrasNegativas(e, c, r);
  NuncaTrasSin(e, dueno, c, r.Verbo);
  AdverbioUnico(e, c, r.Verbo);
  // A noun phrase the parse left just before the clause is its subject: the
  // clause then needs no English subject of its own, and a noun phrase after
  // its verb is no subject.
  bool encontrado = false;
  const TNodoEsp* anterior =
      BuscarHermanoAnterior(c->Padre != nullptr ? c->Padre : dueno, c, encontrado);
  r.SujetoDelante = anterior != nullptr &&
                    (anterior->Tipo == nodo::kFraseNominal || anterior->Tipo == nodo::kGrupoNominal ||
                     anterior->Tipo == nodo::kSustantivo);
  Pronominales(ctx, e, c, r);
  OrdenarClausula(ctx, e, dueno, c, r);
}

void DecirSubjuntivoEnIndicativo(TRegGlobalEsp* e, const TNodoEsp* v) {
  if (v == nullptr) return;
  const uint8_t t = ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
  uint8_t indicativo = t;
  if (t == 6) indicativo = 1;
  if (t == 7 || t == 8) indicativo = 2;
  if (t == 15) indicativo = 10;
  if (t == 16 || t == 17) indicativo = 11;
  if (indicativo != t) PonerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida, indicativo);
}

void DecirDeQueAnteClausula(TRegGlobalEsp* estado, TNodoEsp* nodo) {
  for (TNodoEsp* n = nodo; n != nullptr; n = n->Siguiente) {
    DecirDeQueAnteClausula(estado, n->PrimerHijo);
    if (n->Tipo != nodo::kFrasePreposicional || n->Siguiente == nullptr || n->Siguiente->Tipo != nodo::kClausula) {
      continue;
    }
    TNodoEsp* de = n->PrimerHijo;
    TNodoEsp* que = de != nullptr ? de->Siguiente : nullptr;
    if (de == nullptr || de->Tipo != nodo::kPreposicion || !NodoTieneFormaEspanola(estado, de, "de") ||
        que == nullptr || que->Tipo != nodo::kPronombre || que->Siguiente != nullptr ||
        !NodoTieneFormaEspanola(estado, que, "que")) {
      continue;
    }
    de->Oculto = 1;
    PonerFormaInglesaDeLectura(estado, que->PrimeraPalabra, que->LecturaElegida, "that");
  }
}

}  // namespace parlino
