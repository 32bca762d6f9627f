#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"

#include <array>

#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/PrepositionalPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/MemoLookups.h"
#include "qtxpro/engine/spanish_english/parser/MemoTables.h"
#include "qtxpro/engine/spanish_english/parser/MultiWordVerbExpressions.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/NonFiniteClauses.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/PhraseTests.h"
#include "qtxpro/engine/spanish_english/parser/PronounPhraseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// Verb subcategories of the readings: those that take a direct object.
constexpr uint8_t kVerboTransitivo = 1;
constexpr uint8_t kVerboTransitivoEIntransitivo = 5;

constexpr uint8_t kMemo = 6;
// No pass has this number: the key of a failure that holds in both.
constexpr uint8_t kCualquierPasada = 0xFF;

// A person, or any being at all ("nadie", "alguien", "todos"); a place name
// or an animal may be a thing ("a Australia").
bool EsTipoDePersona(uint8_t tipo) {
  return tipo == tipo_semantico::kPersona || tipo == tipo_semantico::kCualquiera;
}

bool Entre(int32_t v, int32_t a, int32_t b) { return v >= a && v <= b; }

// "lo vi a él", "la conozco a ella": a lone direct-object clitic (los 6,
// la 7, lo 8, las 9) doubled by an "a" phrase of its number, which then is
// the object it stands for. Refused, the phrase fell to a prepositional
// one and its "a" was written "to" ("I saw it to").
bool DoblaCliticoDeObjetoDirecto(uint8_t k1, uint8_t k2, uint8_t persona) {
  return Entre(k1, 6, 9) && k2 == 0 && persona == (k1 == 6 || k1 == 9 ? 6 : 3);
}

class Coleccion {
 public:
  Coleccion(const TContextoDeClausula& c, int32_t posicion, uint8_t& objetos, uint8_t modo,
            uint8_t paso1, uint8_t paso2)
      : c_(c), ctx_(c.Contexto), e_(c.Estado), inicio_(posicion), pos_(posicion),
        objetos_(objetos), modo_(modo), paso1_(paso1), paso2_(paso2) {}
  ~Coleccion() { LiberarListaDeNodos(e_, contenedor_); }
  Coleccion(const Coleccion&) = delete;
  Coleccion& operator=(const Coleccion&) = delete;

  bool Ejecutar(TNodoEsp*& salida, TNodoEsp*& conA) {
    salida = nullptr;
    conA = nullptr;
    // Until the first step takes something, the pass is read only by the
    // re-examination of a verb after its objects, so a collection that takes
    // nothing fails in both passes alike: its failure is kept once for both.
    const bool fallaEnAmbasPasadas = modo_ != 2 || objetos_ == 0;
    TLlamadaMemo llamada = Llamada(bytes_, c_.Pasada);
    const TLlamadaMemo sinPasada = Llamada(bytesSinPasada_, kCualquierPasada);
    TColeccion*& tabla = e_->Memos[kMemo - 1];
    TNodoEsp* frase = nullptr;
    uint8_t tomados = 0;
    const TVerboDeMemo* verbo = nullptr;
    if ((fallaEnAmbasPasadas &&
         BuscarEnMemo6(e_, tabla, inicio_, sinPasada, nullptr, salida, frase, tomados, verbo)) ||
        BuscarEnMemo6(e_, tabla, inicio_, llamada, nullptr, salida, frase, tomados, verbo)) {
      ++e_->AciertosDeMemoDeClausula;
      if (salida == nullptr) return false;
      // What the collection gave besides its container: the objects it
      // counted, its pronoun phrase with "a", and the verb when a
      // re-examination grew it into an expression.
      objetos_ = static_cast<uint8_t>(objetos_ + tomados);
      conA = frase;
      if (verbo != nullptr && c_.Verbo != nullptr) {
        c_.Verbo->LecturaElegida = verbo->LecturaElegida;
        c_.Verbo->PalabraReferencia = verbo->PalabraReferencia;
      }
      return true;
    }
    const uint8_t objetosAntes = objetos_;
    const uint8_t lecturaAntes = LecturaDeVerbo();
    const int32_t referenciaAntes = c_.Verbo != nullptr ? c_.Verbo->PalabraReferencia : -1;
    ++e_->FallosDeMemoDeClausula;
    contenedor_ = CrearNodo(e_, kContenedorDeComplementos, 0);
    contenedor_->PrimeraPalabra = inicio_;
    while (Paso(conA)) encontrado_ = true;
    if (!encontrado_) {
      GuardarEnMemo(e_, tabla, inicio_,
                    CrearFirmaMemo(e_, kMemo, inicio_, fallaEnAmbasPasadas ? sinPasada : llamada), kMemo,
                    nullptr);
      return false;
    }
    bytes_[memo6::kObjetosTomados] = static_cast<uint8_t>(objetos_ - objetosAntes);
    // The verb is kept only when the re-examination grew it: a hit may be
    // for another reading of the verb that the memo holds for the same.
    if (c_.Verbo != nullptr &&
        (c_.Verbo->LecturaElegida != lecturaAntes || c_.Verbo->PalabraReferencia != referenciaAntes)) {
      llamada.Copiado = c_.Verbo;
    }
    TFirmaMemo* firma = CrearFirmaMemo(e_, kMemo, inicio_, llamada);
    contenedor_->UltimaPalabra = pos_;
    TNodoEsp* copia = nullptr;
    CopiarArbol(e_, contenedor_, copia, false, nullptr);
    GuardarEnMemo(e_, tabla, inicio_, firma, kMemo, copia);
    salida = contenedor_;
    contenedor_ = nullptr;
    return true;
  }

 private:
  TLlamadaMemo Llamada(std::array<uint8_t, 10>& bytes, uint8_t pasada) {
    // For types 20 to 24 no step is told the type: it reaches only the
    // re-examination of the verb, which runs only in the first pass and
    // never in a collection that takes nothing. Elsewhere the five types
    // collect alike and keep one entry.
    const uint8_t t = c_.TipoDeClausula;
    const uint8_t tipo = EsTipoDeClausula20a24(t) && pasada != 1 ? 20 : t;
    bytes = {tipo, objetos_, c_.IndicadorA, c_.IndicadorB, modo_, paso1_, paso2_, pasada, 0, c_.IndicadorDeReconocedor};
    nodos_ = {c_.SujetoA, c_.SujetoB, c_.Antecedente, c_.ContextoB};
    TLlamadaMemo l;
    l.Bytes = bytes;
    l.Personales = nodos_;
    l.Resumido = c_.Verbo;
    l.Par = c_.Par;
    return l;
  }

  void Agregar(TNodoEsp* n, bool partido = false) {
    const int32_t palabras = ContarPalabrasDeNodo(n);
    if (partido) {
      AgregarHijoPartido(contenedor_, n, nodo::kRelativaQuienComo);
    } else {
      AgregarHijo(contenedor_, n);
    }
    pos_ += palabras;
  }

  bool EsA(int32_t p) {
    return PalabraPuedeSerCategoriaConForma(ctx_, e_, p, 'G', 0, {"a"});
  }

  uint8_t LecturaDeVerbo() const { return c_.Verbo != nullptr ? c_.Verbo->LecturaElegida : 255; }

  bool CondicionDeObjeto() {
    TNodoEsp* v = c_.Verbo;
    if (v == nullptr) return false;
    const int32_t p = v->PrimeraPalabra;
    const uint8_t r = v->LecturaElegida;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e_, p, r);
    const bool transitivo = sub == 1 || ObtenerCliticosDeLectura(e_, p, r) / 20 == 3;
    if (objetos_ == 0 && EsTipoDeClausula1a4(c_.TipoDeClausula) && sub < 8 &&
        !LecturaTieneFormaEspanola(e_, p, r, "ser")) {
      return true;
    }
    if (objetos_ == 1 && EsTipoDeClausula1a4(c_.TipoDeClausula) && transitivo) return true;
    return c_.IndicadorA != 0 && transitivo;
  }

  // The noun phrase of an object with "a" is asked for at its "a" in list
  // mode, where the "a" is one more word of the phrase. Outside it the
  // recognizer takes the "a" for a personal "a" and refuses every phrase
  // that no relative clause ends, so the object a clitic doubles ("le di un
  // libro a Juan") was never built and fell to a prepositional phrase ("I
  // gave him a book to Juan"). A verb whose clitic is its own "se" doubles
  // no object: its "a" stays a preposition ("adaptarse a una nueva cultura"
  // is "adapt to a new culture", not "adapt a new culture themselves").
  bool ModoListaParaConA() const {
    const TNodoEsp* v = c_.Verbo;
    if (v == nullptr) return true;
    const int32_t p = v->PrimeraPalabra;
    const uint8_t r = v->LecturaElegida;
    return !TieneSePronominalLectura(e_, p, r) && !TieneSeNoPronominalLectura(e_, p, r) &&
           !EsPronominalLectura(e_, p, r);
  }

  bool ObjetoConA(TNodoEsp*& conA) {
    TNodoEsp* v = c_.Verbo;
    const uint8_t k1 = v != nullptr ? v->CliticoPrimero : 0;
    TNodoEsp* frase = nullptr;
    if (Entre(k1, 1, 5) || k1 == 11) {
      TArgumentosDeFraseNominal a;
      a.Nivel = c_.Nivel;
      a.ModoLista = ModoListaParaConA();
      if (ReconocerFraseNominalEspanola(ctx_, e_, pos_, frase, a) && frase != nullptr) {
        frase->Tipo = nodo::kAConFraseNominal;
        UsarPronombrePreposicionalEnComplementoConA(ctx_, e_, frase);
        Agregar(frase, true);
        ++objetos_;
        return true;
      }
    }
    uint8_t directo = 0;
    TArgumentosDeFrasePronominal a;
    a.Nivel = c_.Nivel;
    a.ContextoB = v;
    a.TipoDeClausula = c_.TipoDeClausula;
    // The recognizer's personal-"a" check takes an "a" phrase only before a
    // relative clause: every other object with "a" became a prepositional
    // phrase ("Veo a Juan." gave "I see to Juan."). A phrase that names a
    // person after a verb that takes a direct object (transitive, or both)
    // is the personal "a"'s object without that check; any other ("vuelve a
    // Japón", "quiero emigrar a Australia", a participle's "abierto al
    // público") keeps it, and so does a verb reading of a word after an
    // article, which is a noun there ("di el agua a Juan" is no "aguar"), and
    // so does a verb whose "se" is its own, whose "a" is its preposition.
    const uint8_t sub = v != nullptr ? ObtenerSubcategoriaDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) : 0;
    const bool trasArticulo =
        v != nullptr && v->PrimeraPalabra > 0 && PalabraPuedeSerCategoria(ctx_, e_, v->PrimeraPalabra - 1, 'I', 0);
    a.IndicadorO = (sub == kVerboTransitivo || sub == kVerboTransitivoEIntransitivo) && !trasArticulo &&
                   ObtenerTiempoVerbalDeLectura(e_, v->PrimeraPalabra, v->LecturaElegida) != tiempo::kParticipio &&
                   ModoListaParaConA();
    if (a.IndicadorO && ReconocerFrasePronominalEspanola(ctx_, e_, pos_, directo, frase, a) && frase != nullptr &&
        !EsTipoDePersona(ObtenerTipoSemanticoDeNodo(frase))) {
      LiberarListaDeNodos(e_, frase);
      frase = nullptr;
    }
    a.IndicadorO = false;
    if (frase == nullptr &&
        (!ReconocerFrasePronominalEspanola(ctx_, e_, pos_, directo, frase, a) || frase == nullptr)) {
      return false;
    }
    if (objetos_ != 0 && !TipoSemanticoAdmitePersona(ObtenerTipoSemanticoDeNodo(frase))) {
      LiberarListaDeNodos(e_, frase);
      return false;
    }
    if (objetos_ == 1 || c_.IndicadorA != 0) {
      frase->Tipo = nodo::kAConFraseNominal;
      Agregar(frase, true);
    } else {
      conA = frase;
      Agregar(frase);
    }
    ++objetos_;
    return true;
  }

  // A noun phrase with "a" that the verb's clitics stand for.
  bool FraseConAPorCliticos() {
    TArgumentosDeFraseNominal a;
    a.Nivel = c_.Nivel;
    a.TipoDeClausula = c_.TipoDeClausula;
    a.ContextoC = c_.Verbo;
    a.ModoLista = ModoListaParaConA();
    TNodoEsp* frase = nullptr;
    if (!ReconocerFraseNominalEspanola(ctx_, e_, pos_, frase, a) || frase == nullptr) return false;
    bool acepta = c_.Verbo == nullptr;
    if (!acepta) {
      const int32_t p = c_.Verbo->PrimeraPalabra;
      const uint8_t r = c_.Verbo->LecturaElegida;
      const uint8_t k1 = ObtenerCliticoDeLectura(e_, p, r, 1);
      const uint8_t k2 = ObtenerCliticoDeLectura(e_, p, r, 2);
      const bool llevar = EsLecturaLlevar(e_, p, r);
      const uint8_t persona = ObtenerPersonaDeNodo(frase);
      if (ObtenerTiempoVerbalDeLectura(e_, p, r) == 0) {
        acepta = true;
      } else if (TieneSePronominalLectura(e_, p, r)) {
        acepta = (k1 == 3 || k1 == 11) && !llevar;
      } else {
        acepta = ((k1 == 3 || k1 == 11) && k2 == 0 && !llevar) ||
                 (k1 != 0 && ObtenerCliticosDeLectura(e_, p, r) != 0 && persona == k1) ||
                 (k1 == 3 && Entre(k2, 6, 9) && !llevar) ||
                 ((Entre(k1, 1, 5) || k1 == 11) && (objetos_ > 0 || k2 != 0) && persona == k1) ||
                 DoblaCliticoDeObjetoDirecto(k1, k2, persona);
      }
    }
    if (!acepta) {
      LiberarListaDeNodos(e_, frase);
      return false;
    }
    frase->Tipo = nodo::kAConFraseNominal;
    Agregar(frase, true);
    return true;
  }

  // A verb still read as one word may head an expression whose words
  // follow what was collected ("echo a mi madre de menos"): the verb grows
  // and the words go into the container.
  void Reexaminar() {
    if ((encontrado_ && modo_ == 1) || (modo_ == 2 && objetos_ > 0)) ReexaminarVerboDeClausula(c_, contenedor_, pos_);
  }

  // A subordinate clause after the verb, also after a comma before its
  // "que"; its "que" is written in English.
  bool Subordinada() {
    if (c_.Verbo == nullptr) return false;
    const bool coma = PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0) &&
                      PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_ + 1, 'B', 2, {"que"});
    const int32_t inicio = coma ? pos_ + 1 : pos_;
    TNodoEsp* n = ReconocerSubordinadaTrasVerbo(c_, inicio);
    if (n == nullptr) return false;
    if (coma) Agregar(CrearHojaDePalabra(e_, nodo::kComa, pos_, 0));
    if (n->PrimerHijo != nullptr && n->PrimerHijo->Tipo == nodo::kConjuncion) n->PrimerHijo->Oculto = 0;
    Agregar(n);
    return true;
  }

  void MedidaTrasHace(TNodoEsp* frase) { AgregarMedidaTrasHace(ctx_, e_, frase, c_.Verbo, c_.Nivel); }

  // One iteration: the first step that takes something.
  bool Paso(TNodoEsp*& conA) {
    TNodoEsp* n = nullptr;
    Reexaminar();
    TArgumentosDeListaDePredicativos lista;
    lista.Verbo = c_.Verbo;
    lista.Nivel = c_.Nivel;
    lista.CompararNivel = paso1_ != 0;
    lista.AdjetivosPermitidos = paso2_ != 0;
    if (ReconocerListaDePredicativos(ctx_, e_, pos_, lista, n) && n != nullptr) {
      Agregar(n);
      return true;
    }
    TArgumentosDeGrupoNominal g;
    g.Nivel = c_.Nivel;
    TConcordanciaDeGrupo concordancia;
    if (ReconocerGrupoNominal(ctx_, e_, pos_, g, n, concordancia) && n != nullptr) {
      if (EsFraseTemporal(e_, n) != 0 &&
          !PosicionTieneVerboConcordante(ctx_, e_, pos_, c_.SujetoA, c_.SujetoB,
                                         c_.IndicadorA | c_.IndicadorB)) {
        n->Tipo = kFraseDeTiempo;
        MedidaTrasHace(n);
        Agregar(n);
        return true;
      }
      LiberarListaDeNodos(e_, n);
      rechazada_ = pos_;
    }
    const bool tipo20a24 = EsTipoDeClausula20a24(c_.TipoDeClausula);
    if (!tipo20a24) {
      if (Subordinada()) return true;
      if (EsA(pos_)) {
        if (CondicionDeObjeto()) {
          if (ObjetoConA(conA)) return true;
        } else if (FraseConAPorCliticos()) {
          return true;
        }
      }
    }
    const bool ser = c_.Verbo != nullptr &&
                     LecturaTieneFormaEspanola(e_, c_.Verbo->PrimeraPalabra, LecturaDeVerbo(), "ser");
    const bool saltar = tipo20a24 || (c_.TipoDeClausula < 13 && ser) ||
                        (pos_ == rechazada_ && PalabraPuedeSerCategoriaConForma(ctx_, e_, pos_, 'A', 0, {"m\xE1s"}));
    if (!saltar) {
      TArgumentosDeFrasePreposicional a;
      a.ModoClausula = true;
      a.Contexto = c_.Verbo;
      a.TipoDeClausula = c_.TipoDeClausula;
      a.Nivel = c_.Nivel;
      a.Comparacion = paso1_ != 0;
      if (ReconocerFrasePreposicional(ctx_, e_, pos_, a, n) && n != nullptr) {
        Agregar(n);
        return true;
      }
    }
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0) &&
        ServiciosDe(e_).ReconocerInciso(ctx_, e_, pos_, c_.Nivel, n) && n != nullptr) {
      Agregar(n);
      return true;
    }
    return false;
  }

  const TContextoDeClausula& c_;
  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t inicio_;
  int32_t pos_;
  uint8_t& objetos_;
  uint8_t modo_;
  uint8_t paso1_;
  uint8_t paso2_;
  TNodoEsp* contenedor_ = nullptr;
  bool encontrado_ = false;
  int32_t rechazada_ = -1;
  std::array<uint8_t, 10> bytes_{};
  std::array<uint8_t, 10> bytesSinPasada_{};
  std::array<const TNodoEsp*, 4> nodos_{};
};

}  // namespace

bool ReconocerComplementosDeClausula(const TContextoDeClausula& clausula, int32_t posicion,
                                     uint8_t& objetos, uint8_t modo, uint8_t paso1, uint8_t paso2,
                                     TNodoEsp*& contenedor, TNodoEsp*& frasePronominalConA) {
  contenedor = nullptr;
  frasePronominalConA = nullptr;
  if (clausula.Estado == nullptr) return false;
  Coleccion c(clausula, posicion, objetos, modo, paso1, paso2);
  return c.Ejecutar(contenedor, frasePronominalConA);
}

bool PosicionTieneVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                   int32_t posicion, TNodoEsp* sujetoA, TNodoEsp* sujetoB,
                                   uint8_t indicador) {
  if (indicador == 0 || (sujetoA == nullptr && sujetoB == nullptr) || posicion <= 0) return false;
  if (PalabraPuedeSerCategoria(contexto, e, posicion - 1, 'G', 0)) return false;
  const uint8_t guardada = e->LecturaSeleccionada;
  // Subject A first; when it finds no verb agreeing with it, subject B.
  bool concuerda = false;
  for (TNodoEsp* sujeto : {sujetoA, sujetoB}) {
    if (sujeto == nullptr) continue;
    uint8_t persona = 0;
    uint8_t marca = 0;
    concuerda = PuedeSerVerboConcordante(contexto, e, posicion, sujeto, 0, persona, marca, true, false, 0, false, -1,
                                         false) &&
                marca == 0;
    if (concuerda) break;
  }
  e->LecturaSeleccionada = guardada;
  return concuerda;
}

bool ReexaminarVerboDeClausula(const TContextoDeClausula& c, TNodoEsp*& contenedor, int32_t& posicion) {
  TNodoEsp* verbo = c.Verbo;
  if (c.Pasada != 1 || verbo == nullptr) return false;
  TArgumentosDeVerboDeExpresion a;
  a.PosicionDelVerbo = verbo->PrimeraPalabra;
  a.Continuacion = posicion;
  a.PalabraRelativa = c.PalabraRelativa;
  a.ModoRelativo = c.ModoRelativo;
  a.IndicadorRelativo = c.IndicadorRelativo;
  a.Sujeto = c.Sujeto;
  a.TipoDeClausula = c.TipoDeClausula;
  a.Pasada = c.Pasada;
  a.Nivel = c.Nivel;
  return ReconocerVerboDeExpresion(c.Contexto, c.Estado, a, contenedor, verbo, posicion);
}

bool EsLecturaLlevar(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  return lectura >= 0 && lectura < 255 &&
         LecturaTieneFormaEspanola(e, palabra, static_cast<uint8_t>(lectura), "llevar");
}

void UsarPronombrePreposicionalEnComplementoConA(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                                 TNodoEsp* n) {
  if (n == nullptr || n->Tipo != nodo::kAConFraseNominal) return;
  for (TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kPronombre &&
        ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida) == 1 &&
        PalabraPuedeSerCategoria(contexto, e, h->PrimeraPalabra, 'F', 2)) {
      h->LecturaElegida = e->LecturaSeleccionada;
    }
  }
}

// "hace una hora": the time word "hace" (ago) takes the length of time
// after it, which English says before it ("an hour ago"). Left alone, the
// length stood free and was read as the subject ("A hour arrived ago").
// The length is a noun group of a time noun, or an adverb the dictionary
// makes of several words ("hace mucho tiempo", long ago).
namespace {

// A length of time says how much of a time noun and nothing else: its
// words before the noun are articles, adverbs ("aproximadamente") and
// adjectives that count or point ("dos", "una", "unos pocos"). A qualifying adjective makes it a noun
// phrase of another kind: in "hace mucho frío hoy" the group "mucho frío
// hoy" (much cold today) ends in a time noun but is no length.
bool SoloCuentaElNombre(const TRegGlobalEsp* e, const TNodoEsp* grupo) {
  if (grupo->Tipo != nodo::kGrupoNominal) return false;
  for (const TNodoEsp* h = grupo->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kSustantivo) return h->Siguiente == nullptr;
    if (h->Tipo == nodo::kArticulo || h->Tipo == nodo::kAdverbio) continue;
    if (h->Tipo != nodo::kAdjetivo) return false;
    const uint8_t sub = ObtenerSubcategoriaDeLectura(e, h->PrimeraPalabra, h->LecturaElegida);
    if (sub < 2 || sub > 9) return false;
  }
  return false;
}

TNodoEsp* MedidaDeTiempo(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, TNodoEsp* verbo,
                         int32_t nivel) {
  TArgumentosDeGrupoNominal g;
  g.Nivel = nivel;
  TConcordanciaDeGrupo concordancia;
  TNodoEsp* n = nullptr;
  if (ReconocerGrupoNominal(ctx, e, p, g, n, concordancia) && n != nullptr && n->Siguiente == nullptr &&
      ObtenerRasgoDeNucleo(e, n) == 3 && SoloCuentaElNombre(e, n)) {
    return n;
  }
  LiberarListaDeNodos(e, n);
  n = nullptr;
  TArgumentosDeListaDePredicativos lista;
  lista.Verbo = verbo;
  lista.Nivel = nivel;
  const TNodoEsp* h = nullptr;
  if (ReconocerListaDePredicativos(ctx, e, p, lista, n) && n != nullptr && n->Siguiente == nullptr &&
      (h = n->PrimerHijo) != nullptr && h->Siguiente == nullptr && h->Tipo == nodo::kAdverbio &&
      ObtenerLongitudDeExpresion(e, h->PrimeraPalabra, h->LecturaElegida) > 0) {
    return n;
  }
  LiberarListaDeNodos(e, n);
  return nullptr;
}

}  // namespace

bool AgregarMedidaTrasHace(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, TNodoEsp* frase,
                           TNodoEsp* verbo, int32_t nivel) {
  TNodoEsp* hace = frase == nullptr ? nullptr : frase->PrimerHijo;
  if (hace == nullptr || hace->Siguiente != nullptr || hace->Tipo != nodo::kSustantivo ||
      !LecturaTieneFormaEspanola(estado, hace->PrimeraPalabra, hace->LecturaElegida, "hace")) {
    return false;
  }
  TNodoEsp* medida = MedidaDeTiempo(contexto, estado, frase->UltimaPalabra, verbo, nivel);
  if (medida == nullptr) return false;
  medida->Padre = frase;
  medida->Siguiente = hace;
  frase->PrimerHijo = medida;
  frase->UltimaPalabra = medida->UltimaPalabra;
  return true;
}

bool ReconocerHaceConMedida(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                            int32_t nivel, TNodoEsp*& frase) {
  frase = nullptr;
  TArgumentosDeGrupoNominal g;
  g.Nivel = nivel;
  TConcordanciaDeGrupo concordancia;
  TNodoEsp* n = nullptr;
  if (!ReconocerGrupoNominal(contexto, estado, posicion, g, n, concordancia) || n == nullptr ||
      n->Siguiente != nullptr || EsFraseTemporal(estado, n) == 0 ||
      !AgregarMedidaTrasHace(contexto, estado, n, nullptr, nivel)) {
    LiberarListaDeNodos(estado, n);
    return false;
  }
  n->Tipo = kFraseDeTiempo;
  frase = n;
  return true;
}

}  // namespace parlino
