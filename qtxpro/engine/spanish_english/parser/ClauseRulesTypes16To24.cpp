#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes16To24.h"

#include <utility>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRuleTests.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRulesTypes1To4.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/ContextPairs.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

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
  AgregarHijo(r.Grupo(), CrearHojaDePalabra(r.e, nodo::kPreposicion, como, lectura));
  TrasladarHijosANodo(r.e, frase, r.Grupo());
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
    TrasladarHijosANodo(r.e, contenedor, r.Grupo());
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

// "ser" + a participle clause: the passive ("fue abierta por el viento").
TNodoEsp* ParticipioDeSer(TReglaDeClausula& r) {
  for (const auto& [pasada, tipo] : {std::pair<uint8_t, uint8_t>{1, 2}, std::pair<uint8_t, uint8_t>{1, 8},
                                     std::pair<uint8_t, uint8_t>{0, 2}, std::pair<uint8_t, uint8_t>{0, 8}}) {
    TArgumentosDeInfinitiva a;
    a.VerboRector = r.c.Verbo;
    a.TipoDeClausula = tipo;
    a.ModoRelativo = r.c.ModoRelativo;
    a.Sujeto = r.c.Sujeto;
    a.IndicadorRelativo = r.c.IndicadorRelativo;
    a.PalabraRelativa = r.c.PalabraRelativa;
    a.Pasada = pasada;
    a.Nivel = r.c.Nivel + 1;
    TNodoEsp* n = nullptr;
    if (ReconocerClausulaDeParticipio(r.ctx, r.e, r.pos, a, n) && n != nullptr) return n;
    LiberarListaDeNodos(r.e, n);
  }
  return nullptr;
}

// The copula's own collection, then the test that something stands after
// the verb besides what the re-examination and a parenthetical took.
bool TrasAtributo(TReglaDeClausula& r, int32_t inicio, int32_t tomadas, int32_t incisos, TNodoEsp*& salida) {
  if (VerboEs(r, "estar") || VerboEs(r, "ser")) {
    if (r.c.Verbo->PalabraReferencia == -1) r.Reexaminar();
    RecogerTrasCopula(r);
  }
  if (r.pos == inicio + tomadas + incisos) return r.Fallo(salida);
  return r.Exito(salida);
}

// "es posible que venga", "es necesario que estudies": the attribute of
// "ser" governs a finite clause with "que", whose verb may be a
// subjunctive; the context pair tells the clause builder so. Without it the
// clause fell apart after the attribute ("It is possible that, go back").
bool ClausulaConQueTrasAtributo(TReglaDeClausula& r) {
  if (!VerboEs(r, "ser") || !PalabraPuedeSerCategoriaConForma(r.ctx, r.e, r.pos, 'B', 2, {"que"})) return false;
  const uint8_t lecturaDeQue = r.e->LecturaSeleccionada;
  TParDeContexto* par = CrearParDeContexto(r.e, r.c.Verbo, r.c.Sujeto, 0, kParDeAtributoConQue);
  TArgumentosDeClausula a;
  a.Contexto = r.ctx;
  a.Estado = r.e;
  a.Posicion = r.pos + 1;
  a.Nivel = r.c.Nivel + 1;
  a.Par = par;
  a.IndicadorDeComplementoB = r.c.IndicadorB;
  TNodoEsp* clausula = nullptr;
  const bool hay = ReconocerClausulaEspanola(&a, clausula) && clausula != nullptr;
  LiberarParDeContexto(r.e, par);
  if (!hay) {
    LiberarListaDeNodos(r.e, clausula);
    return false;
  }
  r.Agregar(CrearHojaDePalabra(r.e, nodo::kConjuncion, r.pos, lecturaDeQue));
  r.Agregar(clausula);
  return true;
}

}  // namespace

bool CompletarClausulaTipos16_17_19(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  TReglaDeClausula r(c, posicion);
  if (c.Verbo == nullptr) return r.Fallo(salida);
  const int32_t tomadas = PredicativosHastaExpresion(r);
  const uint8_t t = c.TipoDeClausula;
  const bool pasiva = VerboEs(r, "ser") && (EsTipoDeClausulaConSujetoInicial(t) ||
                                            ((c.IndicadorA != 0 || c.IndicadorB != 0) && !EsTipoDeClausulaConSujetoUObjeto(t)));
  if (pasiva) {
    if (TNodoEsp* participio = ParticipioDeSer(r); participio != nullptr) {
      r.Agregar(participio);
      PasoComo(r);
      return TrasAtributo(r, posicion, tomadas, 0, salida);
    }
  }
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
  bool tomoAtributo = false;
  if (TNodoEsp* frase = FraseAdjetival(r, persona); frase != nullptr) {
    r.Agregar(frase);
    PasoComo(r);
    tomoAtributo = true;
  }
  if (t == 19) {
    if (TNodoEsp* subordinada = ReconocerSubordinadaTrasVerbo(c, r.pos); subordinada != nullptr) {
      r.Agregar(subordinada);
    } else if (!tomoAtributo || !ClausulaConQueTrasAtributo(r)) {
      return r.Fallo(salida);
    }
  }
  return TrasAtributo(r, posicion, tomadas, incisos, salida);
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

namespace {

// The rule of types 20 to 24, step by step.
class ReglaConQue {
 public:
  ReglaConQue(const TContextoDeClausula& c, int32_t posicion) : r_(c, posicion) {}

  bool Completar(TNodoEsp*& salida) {
    const TContextoDeClausula& c = r_.c;
    if (c.Verbo == nullptr) return r_.Fallo(salida);
    const uint8_t t = c.TipoDeClausula;
    if (c.Pasada == 1 && QueTrasExpresion()) return Clausula(salida);
    TNodoEsp* conA = nullptr;
    r_.Recoger(0, 0, 0, conA);
    if (conA != nullptr || r_.ExpresionTerminaAqui()) return r_.Fallo(salida);
    ObjetoIndirectoDeDecir();
    if (t == 24) {
      if (TNodoEsp* frase = r_.FraseNominal(); frase != nullptr) r_.Agregar(frase);
      // The verb that grew past the object heads the clause that follows,
      // with or without a "que" of its own.
      if (r_.c.Verbo->PalabraReferencia < 0 && Crecer()) {
        QueTrasVerboCrecido();
        return Clausula(salida);
      }
    }
    if (t == 21 || t == 23) return TiposConPronombre(salida);
    // Types 20, 22 and 24: at most a phrase of time before "que".
    TNodoEsp* termino = Termino();
    if (termino != nullptr) {
      if (EsFraseTemporal(r_.e, termino) == 0) {
        LiberarListaDeNodos(r_.e, termino);
        return r_.Fallo(salida);
      }
      termino->Tipo = kFraseDeTiempo;
      r_.Agregar(termino);
      if (Crecer()) {
        QueTrasVerboCrecido();
        return Clausula(salida);
      }
      if (TNodoEsp* otro = Termino(); otro != nullptr) {
        LiberarListaDeNodos(r_.e, otro);
        return r_.Fallo(salida);
      }
    }
    ObjetoIndirectoDeDecir();
    if (!PruebaDeQue()) return r_.Fallo(salida);
    return Clausula(salida);
  }

 private:
  // In the first pass the verb may be an expression that ends in "que" or
  // whose words stand right before it.
  bool QueTrasExpresion() {
    const TNodoEsp* v = r_.c.Verbo;
    if (r_.reexaminado || v->PalabraReferencia >= 0) {
      if (v->PalabraReferencia < 0) return false;
      r_.reexaminado = true;
    } else if (!r_.Reexaminar()) {
      return false;
    }
    if (VerboTerminaEnQue()) {
      queEnExpresion_ = true;
      return true;
    }
    return PruebaDeQue();
  }

  // The verb asked again, in the first pass, whether it heads an expression
  // whose words follow what the rule has taken so far: unlike the other
  // rules this one asks at each new position, as a verb that did not grow
  // right after itself may grow after its object or a phrase of time.
  bool Crecer() {
    if (r_.c.Pasada != 1) return false;
    TNodoEsp* grupo = r_.Grupo();
    if (!ReexaminarVerboDeClausula(r_.c, grupo, r_.pos)) return false;
    r_.reexaminado = true;
    return true;
  }

  // Where the clause after a verb that grew begins: after the expression's
  // own "que", after a "que" at the position, or at the position itself.
  void QueTrasVerboCrecido() {
    if (VerboTerminaEnQue()) {
      queEnExpresion_ = true;
    } else {
      PruebaDeQue();
    }
  }

  bool VerboTerminaEnQue() const {
    const TNodoEsp* v = r_.c.Verbo;
    return TerminaFormaEspanolaDeLecturaEn(r_.e, v->PrimeraPalabra, v->LecturaElegida, 4, " que");
  }

  bool PruebaDeQue() {
    queEnPosicion_ = PalabraPuedeSerCategoriaConForma(r_.ctx, r_.e, r_.pos, 'B', 2, {"que"});
    if (queEnPosicion_) lecturaDeQue_ = r_.e->LecturaSeleccionada;
    return queEnPosicion_;
  }

  bool EsDecir() const {
    const TNodoEsp* v = r_.c.Verbo;
    return EsVerboDeDecir(r_.e, v->PrimeraPalabra, v->LecturaElegida);
  }

  // "dijo a Juan que ...": the person told stands before "que".
  void ObjetoIndirectoDeDecir() {
    if (!EsDecir() || !PalabraPuedeSerCategoriaConForma(r_.ctx, r_.e, r_.pos, 'G', 0, {"a"})) return;
    // The person told needs no relative clause after it to be an object
    // with "a".
    TArgumentosDeFrasePronominal a;
    a.Nivel = r_.c.Nivel;
    a.ContextoB = r_.c.Verbo;
    a.TipoDeClausula = r_.c.TipoDeClausula;
    a.IndicadorO = true;
    uint8_t directo = 0;
    TNodoEsp* frase = nullptr;
    if (!ReconocerFrasePronominalEspanola(r_.ctx, r_.e, r_.pos, directo, frase, a) || frase == nullptr) {
      LiberarListaDeNodos(r_.e, frase);
      return;
    }
    frase->Tipo = nodo::kAConFraseNominal;
    r_.pos += ContarPalabrasDeNodo(frase);
    AgregarHijoPartido(r_.Grupo(), frase, nodo::kRelativaQuienComo);
    aMovido_ = true;
  }

  TNodoEsp* Termino() {
    TNodoEsp* n = nullptr;
    if (!ReconocerTerminoDePreposicion(r_.ctx, r_.e, r_.pos, false, r_.c.Nivel, n)) {
      LiberarListaDeNodos(r_.e, n);
      return nullptr;
    }
    return n;
  }

  // Types 21 and 23: a pronoun phrase of concept type, then "que" and the
  // clause ("le dijo eso, que venía").
  bool TiposConPronombre(TNodoEsp*& salida) {
    uint8_t directo = 0;
    TNodoEsp* frase = r_.FrasePronominal(&directo);
    if (frase != nullptr && EsFraseTemporal(r_.e, frase) != 0) {
      frase->Tipo = kFraseDeTiempo;
      r_.Agregar(frase);
      // A clause step without the pronoun phrase these types need fails.
      if (Crecer()) return r_.Fallo(salida);
      frase = r_.FrasePronominal(&directo);
    }
    if (frase == nullptr) return r_.Fallo(salida);
    if (directo == 0 || ObtenerTipoSemanticoDeNodo(frase) != 2) {
      LiberarListaDeNodos(r_.e, frase);
      return r_.Fallo(salida);
    }
    r_.Agregar(frase);
    if (!PruebaDeQue()) return r_.Fallo(salida);
    const uint8_t lectura = lecturaDeQue_;
    const int32_t que = r_.pos;
    TArgumentosDeClausula a;
    a.Contexto = r_.ctx;
    a.Estado = r_.e;
    a.Posicion = que + 1;
    a.IndicadorDeComplementoB = r_.c.IndicadorB;
    a.Nivel = r_.c.Nivel + 1;
    TNodoEsp* clausula = nullptr;
    if (!ReconocerClausulaEspanola(&a, clausula) || clausula == nullptr) {
      LiberarListaDeNodos(r_.e, clausula);
      return r_.Fallo(salida);
    }
    AgregarHijo(r_.Grupo(), CrearHojaDePalabra(r_.e, nodo::kConjuncion, que, lectura));
    ++r_.pos;
    r_.Agregar(clausula);
    return r_.Exito(salida);
  }

  // The clause after "que" (or after the verb's expression that ends in it).
  bool Clausula(TNodoEsp*& salida) {
    TRegGlobalEsp* e = r_.e;
    const TContextoDeClausula& c = r_.c;
    if (c.TipoDeClausula == 21 || c.TipoDeClausula == 23) return r_.Fallo(salida);
    // The clause reads of the pair only the verb's reading and that a type
    // of 20 to 24 governs it; the pass and the exact type would only keep
    // apart the memo entries of one and the same clause, built again for
    // each of types 20, 22 and 24 in both passes.
    TParDeContexto* par = CrearParDeContexto(e, c.Verbo, c.Sujeto, 0, 20);
    const int32_t que = r_.pos;
    TArgumentosDeClausula a;
    a.Contexto = r_.ctx;
    a.Estado = e;
    const bool conQue = !queEnExpresion_ && queEnPosicion_;
    a.Posicion = conQue ? que + 1 : que;
    a.Nivel = c.Nivel + 1;
    if (c.IndicadorA != 0) {
      a.SujetoDeContexto = c.Sujeto;
      a.ModoRelativo = c.ModoRelativo;
      a.IndicadorRelativo = c.IndicadorRelativo;
      a.PalabraRelativa = c.PalabraRelativa;
      a.IndicadorDeComplementoA = c.IndicadorA;
      a.IndicadorDeComplementoB = c.IndicadorB;
      a.Par = c.Par;
    } else {
      a.Par = par;
      a.IndicadorDeComplementoB = c.IndicadorB;
    }
    TNodoEsp* clausula = nullptr;
    const bool hay = ReconocerClausulaEspanola(&a, clausula) && clausula != nullptr;
    LiberarParDeContexto(e, par);
    if (!hay) {
      LiberarListaDeNodos(e, clausula);
      return r_.Fallo(salida);
    }
    if (conQue) {
      AgregarHijo(r_.Grupo(), CrearHojaDePalabra(e, nodo::kConjuncion, que, lecturaDeQue_));
      ++r_.pos;
    }
    const int32_t fin = r_.pos + ContarPalabrasDeNodo(clausula);
    TNodoEsp* objeto = aMovido_ || !EsDecir() ? nullptr : ObjetoConAPersonal(clausula);
    AgregarHijo(r_.Grupo(), clausula);
    // "dijo que a Juan ...": the person told comes out of the clause and
    // stands after it; the clause keeps its span.
    if (objeto != nullptr) {
      DesligarNodo(e, objeto);
      objeto->Tipo = nodo::kAConFraseNominal;
      AgregarHijo(r_.Grupo(), objeto);
    }
    r_.pos = fin;
    return r_.Exito(salida);
  }

  // The first prepositional phrase of the clause in preorder, when it is an
  // object with "a" that admits a person.
  TNodoEsp* ObjetoConAPersonal(TNodoEsp* clausula) const {
    TNodoEsp* frase = PrimeraFrasePreposicional(clausula->PrimerHijo);
    return frase != nullptr && EsComplementoConAPersonal(r_.e, frase) ? frase : nullptr;
  }

  static TNodoEsp* PrimeraFrasePreposicional(TNodoEsp* n) {
    for (; n != nullptr; n = n->Siguiente) {
      if (n->Tipo == nodo::kFrasePreposicional) return n;
      if (TNodoEsp* f = PrimeraFrasePreposicional(n->PrimerHijo)) return f;
    }
    return nullptr;
  }

  TReglaDeClausula r_;
  bool queEnExpresion_ = false;
  // The que-test held at the position the clause step starts from.
  bool queEnPosicion_ = false;
  bool aMovido_ = false;
  uint8_t lecturaDeQue_ = 255;
};

}  // namespace

bool CompletarClausulaTipos20a24(const TContextoDeClausula& c, int32_t posicion, TNodoEsp*& salida) {
  ReglaConQue regla(c, posicion);
  return regla.Completar(salida);
}

}  // namespace parlino
