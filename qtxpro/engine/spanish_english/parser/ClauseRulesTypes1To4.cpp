/*
 * Matches the words after a Spanish verb against the complement patterns of clause types 1 to 4
 * and gathers them under one group node. The rules work through a TReglaDeClausula, a cursor that
 * holds the position, the group built so far and the verb's one re-examination. Its phrase readers
 * only look ahead: a phrase is taken once Agregar puts it in the group and moves the position. A
 * rule ends in Exito, which hands the group to the caller, or in Fallo, which leaves it to the
 * destructor. A retry of types 1 and 2 may instead look for a coordinated clause whose object the
 * verb shares.
 */
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ConstituentBuilder.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/RelativeQueClauseRules.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

// The start is kept apart from pos because the group may be created after pos has moved, and it
// must still begin at the rule's first position.
TReglaDeClausula::TReglaDeClausula(const TContextoDeClausula& contexto, int32_t posicion)
    : c(contexto), ctx(contexto.Contexto), e(contexto.Estado), pos(posicion), inicio_(posicion) {}

// Frees whatever a failed rule had gathered; after Exito the pointer is null, so the result handed
// out is not touched.
TReglaDeClausula::~TReglaDeClausula() { LiberarListaDeNodos(e, grupo_); }

// Created on first use, so a rule that fails early builds no node, while one that succeeds without
// taking a word still returns an empty group.
TNodoEsp* TReglaDeClausula::Grupo() {
  if (grupo_ == nullptr) {
    grupo_ = CrearNodo(e, nodo::kGrupoDeComplementos, 0);
    grupo_->PrimeraPalabra = inicio_;
  }
  return grupo_;
}

// Asks once per rule, and only in the first pass, whether the verb heads a longer expression. The
// flag is set before the attempt, so a failed attempt uses it up too. False therefore means either
// "not asked" or "did not grow". The position may move past words the verb takes.
bool TReglaDeClausula::Reexaminar() {
  if (c.Pasada != 1 || reexaminado || c.Verbo == nullptr) return false;
  reexaminado = true;
  TNodoEsp* g = Grupo();
  return ReexaminarVerboDeClausula(c, g, pos);
}

// Runs the collector at pos and moves what it found into the group. conA comes back as the group's
// own "a"-phrase or null. inicio and fin receive the span of the whole collection, not that of the
// "a"-phrase, and stay as they were when nothing is collected.
bool TReglaDeClausula::Recoger(uint8_t objetos, uint8_t paso1, uint8_t paso2, TNodoEsp*& conA,
                               int32_t* inicio, int32_t* fin) {
  TNodoEsp* contenedor = nullptr;
  uint8_t n = objetos;
  if (!ReconocerComplementosDeClausula(c, pos, n, 1, paso1, paso2, contenedor, conA)) return false;
  // The "a"-phrase handed back points into the container: find its copy.
  int32_t primera = -1;
  int32_t ultima = -1;
  if (conA != nullptr) {
    primera = conA->PrimeraPalabra;
    ultima = conA->UltimaPalabra;
  }
  if (inicio != nullptr) *inicio = contenedor->PrimeraPalabra;
  if (fin != nullptr) *fin = contenedor->UltimaPalabra;
  TNodoEsp* grupo = Grupo();
  // Remembers where the new children will begin, so that the search below passes over what the
  // group already held.
  TNodoEsp* ultimoAntes = BuscarUltimoHijo(grupo);
  TrasladarHijosANodo(e, contenedor, grupo);
  pos += ContarPalabrasDeNodo(contenedor);
  LiberarListaDeNodos(e, contenedor);
  // The old pointer led into the container just freed. It stays null unless a new child has the
  // same kind and the same span.
  conA = nullptr;
  if (primera >= 0) {
    for (TNodoEsp* h = ultimoAntes != nullptr ? ultimoAntes->Siguiente : grupo->PrimerHijo; h != nullptr;
         h = h->Siguiente) {
      if (h->Tipo == nodo::kFrasePronominal && h->PrimeraPalabra == primera && h->UltimaPalabra == ultima) {
        conA = h;
        break;
      }
    }
  }
  return true;
}

// Tests for an agreeing verb at pos. The rules read the answer differently by stage: types 3 and 4
// fail on it, while types 1 and 2 accept it as a good end once their object is in place.
bool TReglaDeClausula::Parada() const {
  return PosicionTieneVerboConcordante(ctx, e, pos, c.SujetoA, c.SujetoB, c.IndicadorA | c.IndicadorB);
}

// The group owns the node from here on. A phrase of three words added at position 5 leaves pos at
// 8.
void TReglaDeClausula::Agregar(TNodoEsp* n) {
  const int32_t palabras = ContarPalabrasDeNodo(n);
  AgregarHijo(Grupo(), n);
  pos += palabras;
}

// Leaves pos alone: the caller owns the phrase and must add it or free it. directo is written even
// when no phrase is found, and is then whatever the recognizer left in it.
TNodoEsp* TReglaDeClausula::FrasePronominal(uint8_t* directo) {
  TArgumentosDeFrasePronominal a;
  a.Nivel = c.Nivel;
  a.ContextoB = c.Verbo;
  a.TipoDeClausula = c.TipoDeClausula;
  a.IndicadorO = ExpresionTerminaAqui();
  uint8_t d = 0;
  TNodoEsp* n = nullptr;
  if (!ReconocerFrasePronominalEspanola(ctx, e, pos, d, n, a)) n = nullptr;
  if (directo != nullptr) *directo = d;
  return n;
}

// Same contract as FrasePronominal: pos does not move and the caller owns the result, so it also
// serves for a trial reading that is thrown away.
TNodoEsp* TReglaDeClausula::FraseNominal(uint8_t comprobarVerbo) {
  TArgumentosDeFraseNominal a;
  a.Indicadores13a15[0] = comprobarVerbo;
  a.Nivel = c.Nivel;
  a.TipoDeClausula = c.TipoDeClausula;
  a.ContextoC = c.Verbo;
  TNodoEsp* n = nullptr;
  if (!ReconocerFraseNominalEspanola(ctx, e, pos, n, a)) n = nullptr;
  return n;
}

bool TReglaDeClausula::ExpresionTerminaAqui() const {
  return ExpresionDeVerboTerminaAntesDe(e, c.Verbo, pos);
}

// The end is the position after the last word taken: a group begun at 3 that took two words spans
// 3 to 5. Clearing grupo_ passes ownership to the caller.
bool TReglaDeClausula::Exito(TNodoEsp*& salida) {
  salida = Grupo();
  salida->UltimaPalabra = pos;
  grupo_ = nullptr;
  return true;
}

// Only clears the output; the partial group stays in the rule until the destructor frees it.
bool TReglaDeClausula::Fallo(TNodoEsp*& salida) {
  salida = nullptr;
  return false;
}

// Changes the kind of the first direct child that is a pronoun phrase with exactly this span.
// Phrases deeper in the tree are not looked at, and nothing happens when none matches, for
// instance because the phrase was marked before.
void MarcarFrasePronominalComoComplementoConA(TNodoEsp* nodo, int32_t primera, int32_t ultima) {
  if (nodo == nullptr) return;
  for (TNodoEsp* h = nodo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kFrasePronominal && h->PrimeraPalabra == primera && h->UltimaPalabra == ultima) {
      h->Tipo = nodo::kAConFraseNominal;
      return;
    }
  }
}

namespace {

// Read from the verb's present reading at each call, so a test made after Reexaminar sees the
// reading that stands then. Without a verb the answer is 0.
uint8_t SubcategoriaDeVerbo(const TReglaDeClausula& r) {
  const TNodoEsp* v = r.c.Verbo;
  return v == nullptr ? 0 : ObtenerSubcategoriaDeLectura(r.e, v->PrimeraPalabra, v->LecturaElegida);
}

bool VerboTieneSe(const TReglaDeClausula& r) {
  const TNodoEsp* v = r.c.Verbo;
  return v != nullptr && TieneSePronominalLectura(r.e, v->PrimeraPalabra, v->LecturaElegida);
}

// With no pronoun phrase after the verb, an object with "a" of a person (or
// of a transitive impersonal verb) stands as the pronoun phrase.
TNodoEsp* ObjetoConAComoFrasePronominal(TReglaDeClausula& r) {
  if (VerboTieneSe(r)) return nullptr;
  TNodoEsp* objeto = BuscarComplementoConA(r.Grupo());
  if (objeto == nullptr) return nullptr;
  const bool persona = TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(objeto));
  const bool impersonal = r.c.Verbo != nullptr && r.c.Verbo->CliticoPrimero == 3 && SubcategoriaDeVerbo(r) == 2;
  if (!persona && !impersonal) return nullptr;
  // The phrase is already in the group and its words are already counted, so only its kind changes
  // and pos must not move.
  objeto->Tipo = nodo::kFrasePronominal;
  return objeto;
}

// The phrase a coordinated clause shares with the verb before it: its own
// pronoun phrase; for a candidate of the types that govern a further clause,
// that clause's pronoun phrase or the phrase its verb shares in turn;
// otherwise the phrase the clause's verb already shares.
const TNodoEsp* FraseCompartidaDeCoordinada(TRegGlobalEsp* e, TNodoEsp* clausula) {
  if (TNodoEsp* frase = BuscarFrasePronominalDeClausula(e, clausula)) return frase;
  const bool infinitiva = clausula->Tipo == nodo::kClausulaInfinitiva;
  const uint8_t tipo = clausula->TipoDePatron;
  TNodoEsp* verbo = nullptr;
  if (!infinitiva && (tipo == 26 || tipo == 28 || tipo == 30 || tipo == 33)) {
    TNodoEsp* sub = BuscarSubclausulaTipo13(e, clausula);
    if (sub == nullptr) return nullptr;
    if (TNodoEsp* frase = BuscarFrasePronominalDeClausula(e, sub)) return frase;
    verbo = BuscarVerboDeClausulaTipo13(e, sub);
  } else {
    verbo = BuscarVerboDeClausula(clausula);
  }
  // In a chain such as "compra, vende y repara coches" the phrase can pass back from verb to verb
  // this way. It belongs to the clause's tree, so it must be used before that tree is freed.
  return verbo != nullptr ? verbo->Anexo2 : nullptr;
}

// "Juan compra y vende coches": a verb with nothing after it but a
// coordinated clause. The clause after the conjunction (with the verb's
// subject handed on) must exist; the rule's group then ends at the
// conjunction.
bool ClausulaCoordinada(TReglaDeClausula& r, TNodoEsp*& salida) {
  TArchivosDiccionario* ctx = r.ctx;
  TRegGlobalEsp* e = r.e;
  const TNodoEsp* v = r.c.Verbo;
  if (!PalabraPuedeSerCategoria(ctx, e, r.pos, 'B', 1) && !PalabraPuedeSerCategoria(ctx, e, r.pos, ',', 0)) {
    return r.Fallo(salida);
  }
  TNodoPropio propio(e);
  TNodoEsp* sujeto = r.c.Sujeto;
  if (sujeto == nullptr) {
    // A subject that only carries the verb's person.
    propio.ref() = CrearNodo(e, nodo::kSustantivo, 0);
    sujeto = propio.get();
    sujeto->PrimeraPalabra = v->PrimeraPalabra;
    sujeto->UltimaPalabra = v->UltimaPalabra;
    sujeto->Persona = ObtenerPersonaDeLectura(e, v->PrimeraPalabra, v->LecturaElegida);
    sujeto->LecturaElegida = 255;
  }
  const int32_t siguiente = r.pos + 1;
  // A clause marked as implicit does not prove that a second member exists.
  auto util = [](TNodoEsp* n) { return n != nullptr && n->Implicito == 0; };
  TNodoPropio hallada(e);
  // Keeps the first usable clause and frees the later ones. The order of the attempts is thus the
  // order of preference: pass 1 before pass 0, and type 2 before type 26.
  auto guardar = [&](TNodoEsp* n) {
    if (hallada.get() == nullptr && util(n)) {
      hallada.ref() = n;
    } else {
      LiberarListaDeNodos(e, n);
    }
  };
  TArgumentosDeClausula a;
  a.Contexto = ctx;
  a.Estado = e;
  a.Posicion = siguiente;
  a.SujetoDeContexto = sujeto;
  a.ConservarSujetoDeContexto = 1;
  a.Nivel = r.c.Nivel + 1;
  // The coordinated member takes the verb's own form: an infinitive goes on
  // with an infinitive clause ("comer y beber"), a finite verb with a clause
  // of its own ("come y bebe"); a finite clause after an infinitive is none
  // of its members ("Antes de comer, me lavo las manos").
  if (ObtenerTiempoVerbalDeLectura(e, v->PrimeraPalabra, v->LecturaElegida) == tiempo::kInfinitivo) {
    for (const uint8_t pasada : {uint8_t{1}, uint8_t{0}}) {
      TArgumentosDeInfinitiva i;
      i.TipoDeClausula = 2;
      i.Sujeto = sujeto;
      i.Pasada = pasada;
      i.Nivel = r.c.Nivel + 1;
      TNodoEsp* n = nullptr;
      if (!ReconocerClausulaDeInfinitivo(ctx, e, siguiente, i, n)) {
        LiberarListaDeNodos(e, n);
        n = nullptr;
      }
      guardar(n);
    }
  } else {
    for (const uint8_t pasada : {uint8_t{1}, uint8_t{0}}) {
      TNodoEsp* n = nullptr;
      if (!ConstruirClausulaDeTipo(a, pasada, 2, n)) n = nullptr;
      guardar(n);
    }
  }
  // Tried for infinitives and finite verbs alike. A type 26 clause counts only if the clause it
  // governs is itself of type 1 to 4: one with a governed clause of type 5, or with none, is
  // freed.
  for (const uint8_t pasada : {uint8_t{1}, uint8_t{0}}) {
    TNodoEsp* n = nullptr;
    if (!ConstruirClausulaDeTipo(a, pasada, 26, n)) n = nullptr;
    const TNodoEsp* sub = n != nullptr ? BuscarSubclausulaTipo13(e, n) : nullptr;
    if (sub == nullptr || sub->TipoDePatron < 1 || sub->TipoDePatron > 4) {
      LiberarListaDeNodos(e, n);
      n = nullptr;
    }
    guardar(n);
  }
  // The clause found is only evidence: it is never added and pos stays on the conjunction or
  // comma, so the words after it are left for whoever continues from the group's end.
  if (hallada.get() == nullptr) return r.Fallo(salida);
  // The object the two verbs share ("coches") hangs on this verb, which has
  // none of its own.
  PonerAnexo2(e, r.c.Verbo, FraseCompartidaDeCoordinada(e, hallada.get()));
  return r.Exito(salida);
}

}  // namespace

// Types 1 and 2 need an object: a pronoun phrase, an "a"-phrase from the collector, or an object
// with "a" promoted to one. contadas counts the pronoun phrases read here, without those of time.
// c.Verbo must be set.
bool CompletarClausulaTipos1y2(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  TNodoEsp* conA = nullptr;
  r.Recoger(0, 1, 0, conA);
  // The span is kept because the later steps find the "a"-phrase again by its words, not by
  // pointer.
  int32_t primeraA = conA != nullptr ? conA->PrimeraPalabra : -1;
  int32_t ultimaA = conA != nullptr ? conA->UltimaPalabra : -1;
  bool hayA = conA != nullptr;
  int32_t contadas = 0;
  bool continuar = true;  // go on with the pronoun phrase
  // At an agreeing verb the rule goes on only if a pronoun phrase can be read there and another
  // agreeing verb stands after it. Otherwise the "a"-phrase already collected must serve as the
  // object, and without one the rule fails.
  if (r.Parada()) {
    TNodoEsp* prueba = r.FrasePronominal();
    bool sigue = false;
    if (prueba != nullptr) {
      // pos is moved just for the test and then put back; the trial phrase is freed and read again
      // below.
      const int32_t guardada = r.pos;
      r.pos += ContarPalabrasDeNodo(prueba);
      sigue = r.Parada();
      r.pos = guardada;
      LiberarListaDeNodos(r.e, prueba);
    }
    if (!sigue) {
      if (!hayA) return r.Fallo(salida);
      continuar = false;
    }
  }
  // A retry gives up the ordinary object and looks for a coordinated clause, except with the verbs
  // this test singles out, which go through the normal steps again.
  if (continuar && c.Reintento != 0 &&
      !EsVerboTerceraPersonaConCliticoSimple(r.e, c.Verbo->PrimeraPalabra, c.Verbo->LecturaElegida)) {
    return ClausulaCoordinada(r, salida);
  }
  if (continuar) {
    TNodoEsp* frase = r.FrasePronominal();
    if (frase != nullptr) ++contadas;
    // A phrase of time is no object: the count goes from 1 back to 0, and the next phrase makes it
    // 1 again. If none follows, an "a"-phrase must already be there.
    if (frase != nullptr && EsFraseTemporal(r.e, frase) != 0) {
      --contadas;
      frase->Tipo = kFraseDeTiempo;
      r.Agregar(frase);
      r.Reexaminar();
      frase = r.FrasePronominal();
      if (frase != nullptr) {
        ++contadas;
      } else if (!hayA) {
        return r.Fallo(salida);
      }
    }
    if (frase != nullptr) {
      r.Agregar(frase);
      const TNodoEsp* v = c.Verbo;
      // Beside a pronoun phrase the "a"-phrase gives up its kind, unless the subcategory is 1, the
      // verb starts before it and PalabraReferencia is negative or not below its end. With the
      // verb at 4 and the "a"-phrase from 5 to 7, a PalabraReferencia of 9 keeps it and one of 6
      // marks it.
      if (hayA && (v->PrimeraPalabra >= primeraA ||
                   (v->PalabraReferencia >= 0 && v->PalabraReferencia < ultimaA) || contadas > 1 ||
                   SubcategoriaDeVerbo(r) != 1)) {
        MarcarFrasePronominalComoComplementoConA(r.Grupo(), primeraA, ultimaA);
      }
    } else if (!hayA) {
      // The promoted object takes the place of the "a"-phrase in the tests that follow, so its
      // span is recorded as well.
      TNodoEsp* objeto = ObjetoConAComoFrasePronominal(r);
      if (objeto == nullptr) return r.Fallo(salida);
      hayA = true;
      primeraA = objeto->PrimeraPalabra;
      ultimaA = objeto->UltimaPalabra;
    }
  }
  // Continuation.
  if (c.Verbo->PalabraReferencia < 0 && r.Reexaminar() && SubcategoriaDeVerbo(r) == 1) {
    if (TNodoEsp* frase = r.FrasePronominal(); frase != nullptr) {
      ++contadas;
      r.Agregar(frase);
    }
  }
  TNodoEsp* otra = nullptr;
  r.Recoger(1, 0, 0, otra);
  // Second chance for the second object of a subcategory 1 verb, now that the collector has taken
  // what stood in between.
  if (contadas < 2 && SubcategoriaDeVerbo(r) == 1) {
    if (TNodoEsp* frase = r.FrasePronominal(); frase != nullptr) {
      ++contadas;
      r.Agregar(frase);
    }
  }
  // With two phrases counted, an "a"-phrase that lies inside the verb's expression is marked after
  // all. Verb at 4, "a"-phrase from 5 to 7 and PalabraReferencia 9 were left alone above, but are
  // marked here.
  if (contadas == 2 && hayA && primeraA > c.Verbo->PrimeraPalabra && ultimaA < c.Verbo->PalabraReferencia &&
      SubcategoriaDeVerbo(r) == 1) {
    MarcarFrasePronominalComoComplementoConA(r.Grupo(), primeraA, ultimaA);
  }
  if (r.Parada()) return r.Exito(salida);
  // Looks for a noun phrase left over after the object. With PersonaVerbo 3 or 6 it makes the rule
  // fail, unless the clause type puts the subject first and that subject has a determiner type
  // other than 0. With other persons it changes nothing.
  if (c.IndicadorF == 0 && c.IndicadorG == 0) {
    TNodoEsp* prueba = r.FraseNominal();
    if (prueba != nullptr) {
      LiberarListaDeNodos(r.e, prueba);
      const uint8_t persona = c.Verbo->PersonaVerbo;
      if ((persona == 3 || persona == 6) &&
          !(EsTipoDeClausulaConSujetoInicial(c.TipoDeClausula) && c.Sujeto != nullptr &&
            ObtenerTipoDeDeterminanteDeFrase(r.e, c.Sujeto) != 0)) {
        return r.Fallo(salida);
      }
    }
  }
  return r.Exito(salida);
}

// Type 3 takes a noun phrase and then a pronoun phrase. In place of the latter it accepts an
// "a"-phrase collected after the noun phrase or, failing that, an object with "a" found in the
// group.
bool CompletarClausulaTipo3(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  TNodoEsp* conA = nullptr;
  r.Recoger(0, 1, 1, conA);
  // An "a"-phrase before the noun phrase rules the type out, as do an agreeing verb or the end of
  // the verb's expression at this point.
  if (conA != nullptr || r.Parada() || r.ExpresionTerminaAqui()) return r.Fallo(salida);
  TNodoEsp* frase = r.FraseNominal();
  if (frase == nullptr) return r.Fallo(salida);
  r.Agregar(frase);
  r.Reexaminar();
  int32_t inicio = -1;
  int32_t fin = -1;
  const bool recogido = r.Recoger(0, 1, 0, conA, &inicio, &fin);
  const bool spanA = recogido && conA != nullptr;
  if (r.Parada()) return r.Fallo(salida);
  TNodoEsp* pronominal = r.FrasePronominal();
  if (pronominal != nullptr) {
    if (EsFraseTemporal(r.e, pronominal) != 0) {
      pronominal->Tipo = kFraseDeTiempo;
      r.Agregar(pronominal);
      r.Reexaminar();
      pronominal = r.FrasePronominal();
      // Stricter than types 1 and 2: after a phrase of time a real pronoun phrase must follow,
      // even if an "a"-phrase was collected.
      if (pronominal == nullptr) return r.Fallo(salida);
    }
    if (spanA) MarcarFrasePronominalComoComplementoConA(r.Grupo(), inicio, fin);
    r.Agregar(pronominal);
    TNodoEsp* otra = nullptr;
    r.Recoger(1, 1, 0, otra);
    return r.Exito(salida);
  }
  if (spanA) return r.Exito(salida);
  if (ObjetoConAComoFrasePronominal(r) != nullptr) return r.Exito(salida);
  return r.Fallo(salida);
}

namespace {

// The first subordinate clause (kind 13) below the node, in preorder.
TNodoEsp* PrimeraSubordinada(TNodoEsp* nodo) {
  for (TNodoEsp* h = nodo == nullptr ? nullptr : nodo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kClausulaInfinitiva) return h;
    if (TNodoEsp* s = PrimeraSubordinada(h)) return s;
  }
  return nullptr;
}

}  // namespace

// The noun phrase read anew where the subordinate clause's pronoun phrase
// began is compared with the found one as the more person-like of the two;
// the position still passes the words of the found phrase.
TNodoEsp* FraseMasPersonalDeSubordinada(TReglaDeClausula& r, TNodoEsp* recordada, TNodoEsp* frase) {
  // Each test that fails returns null with the tree unchanged, and the caller keeps its own
  // phrase. Only a type 2 clause with a pronoun phrase whose head noun was not inserted is
  // considered.
  TNodoEsp* sub = PrimeraSubordinada(recordada);
  if (sub == nullptr || sub->TipoDePatron != 2) return nullptr;
  TNodoEsp* propia = BuscarFrasePronominalDeClausula(r.e, sub);
  if (propia == nullptr || propia->Padre == nullptr) return nullptr;
  const TNodoEsp* nucleo = PrimeroDeTipo(propia->PrimerHijo, nodo::kSustantivo);
  if (nucleo != nullptr && nucleo->Insertado != 0) return nullptr;
  const TNodoEsp* verbo = BuscarVerboDeClausulaTipo13(r.e, sub);
  // The found phrase is to become the object of the subordinate verb, so it must first meet that
  // verb's restriction.
  if (verbo == nullptr ||
      !TipoSemanticoCumpleRestriccion(frase->TipoSemantico,
                                      ObtenerGeneroDeLectura(r.e, verbo->PrimeraPalabra, verbo->LecturaElegida))) {
    return nullptr;
  }
  TArgumentosDeFraseNominal a;
  a.Nivel = r.c.Nivel;
  a.TipoDeClausula = r.c.TipoDeClausula;
  a.ContextoC = r.c.Verbo;
  TNodoPropio nueva(r.e);
  if (!ReconocerFraseNominalEspanola(r.ctx, r.e, propia->PrimeraPalabra, nueva.ref(), a) || nueva.get() == nullptr) {
    return nullptr;
  }
  int32_t iguales = 0;
  if (!CompararPersonalidadDeNucleos(r.e, nueva.get(), frase, iguales)) return nullptr;
  // The exchange: the found phrase takes the pronoun phrase's place inside the subordinate clause,
  // and the phrase read anew goes to the caller, who then owns it.
  frase->Tipo = nodo::kFrasePronominal;
  TNodoEsp* padre = propia->Padre;
  ReemplazarNodo(r.e, padre, propia, frase);
  frase->Padre = padre;
  return nueva.Soltar();
}

// Type 4 takes the pronoun phrase first and the noun phrase after it, the reverse of type 3.
// recordada is the last pronoun phrase taken, and directo belongs to that same phrase.
bool CompletarClausulaTipo4(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  r.Reexaminar();
  TNodoEsp* conA = nullptr;
  r.Recoger(0, 1, 0, conA);
  bool hayA = conA != nullptr;
  if (r.Parada()) return r.Fallo(salida);
  uint8_t d0 = 0;
  TNodoEsp* pronominal = r.FrasePronominal(&d0);
  bool directo = d0 != 0;
  bool saltar = false;
  if (pronominal != nullptr && EsFraseTemporal(r.e, pronominal) != 0) {
    pronominal->Tipo = kFraseDeTiempo;
    r.Agregar(pronominal);
    r.Reexaminar();
    uint8_t d = 0;
    pronominal = r.FrasePronominal(&d);
    directo = d != 0;
    if (pronominal == nullptr) {
      if (!hayA) return r.Fallo(salida);
      // The "a"-phrase now fills the place of the missing pronoun phrase. Clearing hayA keeps it
      // from counting as a second phrase later on; the same happens below when no pronoun phrase
      // was read at all.
      hayA = false;
      saltar = true;
    }
  }
  TNodoEsp* recordada = nullptr;
  if (!saltar) {
    if (pronominal != nullptr) {
      recordada = pronominal;
      r.Agregar(pronominal);
    } else if (hayA) {
      hayA = false;
    } else {
      return r.Fallo(salida);
    }
  }
  r.Reexaminar();
  bool segunda = false;
  if (c.Verbo != nullptr && ObtenerSubcategoriaDeLectura(r.e, c.Verbo->PrimeraPalabra, c.Verbo->LecturaElegida) == 1) {
    uint8_t d = 0;
    if (TNodoEsp* otraPronominal = r.FrasePronominal(&d)) {
      r.Agregar(otraPronominal);
      recordada = otraPronominal;
      directo = d != 0;
      segunda = true;
    }
  }
  TNodoEsp* otra = nullptr;
  r.Recoger(1, 1, 1, otra);
  if (r.Parada()) return r.Fallo(salida);
  TNodoEsp* frase = r.FraseNominal();
  if (frase == nullptr) {
    // Without a noun phrase, the last pronoun phrase can fill its place if it was read as direct
    // and another phrase is left for the other role: an "a"-phrase from either collection or an
    // earlier pronoun phrase. A single phrase is not enough.
    if (recordada != nullptr && directo && (hayA || otra != nullptr || segunda)) {
      recordada->Tipo = nodo::kFraseNominal;
      return r.Exito(salida);
    }
    return r.Fallo(salida);
  }
  // Fixed before a possible exchange, since the new phrase may differ in length. With pos 8 and a
  // found phrase of two words the end is 10; a three-word replacement would carry pos to 11, and
  // the assignment after Agregar brings it back to 10.
  const int32_t fin = r.pos + ContarPalabrasDeNodo(frase);
  if (recordada != nullptr && hayA && conA != nullptr) {
    // Both phrases are present, so the "a"-phrase becomes the complement with "a", and the
    // exchange with a subordinate clause is not tried.
    conA->Tipo = nodo::kAConFraseNominal;
  } else if (TNodoEsp* nueva = FraseMasPersonalDeSubordinada(r, recordada, frase)) {
    frase = nueva;
  }
  r.Agregar(frase);
  r.pos = fin;
  r.Reexaminar();
  TNodoEsp* ultima = nullptr;
  r.Recoger(1, 1, 0, ultima);
  return r.Exito(salida);
}

}  // namespace parlino
