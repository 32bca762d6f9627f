/*
 * Builds the container node for a Spanish question that opens with an interrogative, either bare
 * or after one preposition. The entry function runs a one-shot object that picks the bare or the
 * prepositional path, and that path makes the container and the interrogative phrase first. It
 * then tries the clause recognizer with one preset after another, and the first accepted clause
 * wins, so the order of attempts decides the analysis. Leaves, noun group and clause are attached
 * in word order, and the clause comes last because it fixes the container's end.
 */
#include "qtxpro/engine/spanish_english/parser/QuestionOpener.h"

#include <initializer_list>

#include "common/MiTira.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClauseRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// How the interrogative (or the noun group it determines) enters the clause.
// A first preset phrase stands for a missing complement: it is the
// antecedent of a clause built in relative mode. A second one stands for a
// missing subject: the context subject. Without the relative mode the
// antecedent only colours the clause ("dÃ³nde estÃ¡", "cÃ³mo es").
enum class Preset { Ninguno, Primero, Segundo, PrimeroSinModo };

class Pregunta {
 public:
  Pregunta(TArchivosDiccionario* ctx, TRegGlobalEsp* e, int32_t p, int32_t nivel, TNodoEsp* arbol)
      : ctx_(ctx), e_(e), p_(p), nivel_(nivel), arbol_(arbol), contenedor_(e), v_(e) {}

  bool Ejecutar(TNodoEsp*& resultado) {
    bool ok = false;
    if (PalabraPuedeSerCategoria(ctx_, e_, p_, 'C', 5)) {
      ok = Interrogativo();
    } else if (PalabraPuedeSerCategoria(ctx_, e_, p_, 'G', 0)) {
      // Saved before the next category test, which selects a reading of its own for the following
      // word; Preparar picks that one up from the same field.
      preposicion_ = e_->LecturaSeleccionada;
      if (PalabraPuedeSerCategoria(ctx_, e_, p_ + 1, 'C', 5)) ok = ConPreposicion();
    }
    if (!ok) return false;
    contenedor_.get()->UltimaPalabra = fin_;
    resultado = contenedor_.Soltar();
    return true;
  }

 private:
  bool Es(int32_t p, std::initializer_list<const char*> formas) const {
    for (const char* f : formas) {
      if (LecturaTieneFormaEspanola(e_, p, interrogativo_, f)) return true;
    }
    return false;
  }

  // The container at `p` and V, the interrogative phrase at `w`.
  void Preparar(int32_t p, int32_t w) {
    // Has to come first: Es compares forms against this reading, and the persona choice below
    // already calls it.
    interrogativo_ = e_->LecturaSeleccionada;
    contenedor_.Reset(CrearNodo(e_, nodo::kApertura, 0));
    contenedor_.get()->PrimeraPalabra = p;
    // The accented letters are single-byte hex escapes. Such an escape also swallows any hex digit
    // after it, so a new form with a to f right behind the accent needs a split literal.
    persona_ = Es(w, {"cu\xe1les", "cu\xe1ntos", "qui\xe9nes"}) ? 6 : 3;
    v_.Reset(CrearNodo(e_, nodo::kFrasePronominal, 0));
    v_.get()->PrimeraPalabra = w;
    // Ends are exclusive: a phrase for the word at 4 runs from 4 to 5.
    v_.get()->UltimaPalabra = w + 1;
  }
  void DarTipoAV(uint8_t tipo) {
    TNodoEsp* hoja = CrearHojaDePalabra(e_, nodo::kAdverbio, v_.get()->PrimeraPalabra, interrogativo_);
    for (TNodoEsp* n : {hoja, v_.get()}) {
      n->Persona = persona_;
      n->Genero = 0;
      n->TipoSemantico = tipo;
    }
    AgregarHijo(v_.get(), hoja);
  }
  void HojaInterrogativa(int32_t w) {
    AgregarHijo(contenedor_.get(), CrearHojaDePalabra(e_, nodo::kAdverbio, w, interrogativo_));
  }
  // Keeps the preposition in the tree as a hidden leaf, ahead of the interrogative.
  void HojaPreposicionOculta() {
    TNodoEsp* hoja = CrearHojaDePalabra(e_, nodo::kPreposicion, p_, preposicion_);
    hoja->Oculto = 1;
    AgregarHijo(contenedor_.get(), hoja);
  }

  // One attempt at a clause starting at p, one level deeper. Returns null on failure; on success
  // the caller owns the node and must attach or release it. Passing conPreposicion makes sense
  // only after ConPreposicion was entered, since p_ must then be the preposition.
  TNodoEsp* Clausula(int32_t p, Preset preset, TNodoEsp* frase, bool conPreposicion) {
    TArgumentosDeClausula a;
    a.Contexto = ctx_;
    a.Estado = e_;
    a.Posicion = p;
    a.NodoDeContexto = arbol_;
    a.Nivel = nivel_ + 1;
    switch (preset) {
      case Preset::Ninguno: break;
      case Preset::Primero:
        a.ModoRelativo = 1;
        a.Antecedente = frase;
        break;
      case Preset::PrimeroSinModo: a.Antecedente = frase; break;
      case Preset::Segundo: a.SujetoDeContexto = frase; break;
    }
    if (conPreposicion) {
      CopiarFormaEspanolaDeLectura(e_, p_, preposicion_, textoDePreposicion_);
      // The arguments hold a pointer into the member buffer, so the text must stay unchanged while
      // the recognizer runs.
      a.TextoDeComplemento = textoDePreposicion_.Data;
      a.PalabraRelativa = p_;
      a.LecturaRelativa = preposicion_;
    }
    TNodoEsp* c = nullptr;
    if (!ReconocerClausulaEspanola(&a, c)) {
      LiberarListaDeNodos(e_, c);
      return nullptr;
    }
    return c;
  }

  void Cerrar(TNodoEsp* clausula, bool interrogativa) {
    clausula->Interrogativa = interrogativa ? 1 : 0;
    // Exclusive end, as in the phrase nodes: a clause that starts at word 3 and counts 4 words
    // gives 7.
    fin_ = clausula->PrimeraPalabra + ContarPalabrasDeNodo(clausula);
    AgregarHijo(contenedor_.get(), clausula);
  }

  bool EsSer(TNodoEsp* clausula) const {
    const TNodoEsp* v = BuscarVerboDeClausula(clausula);
    if (v == nullptr) return false;
    return LecturaTieneFormaEspanola(e_, v->PrimeraPalabra, v->LecturaElegida, "ser") ||
           EmpiezaFormaEspanolaDeLecturaCon(e_, v->PrimeraPalabra, v->LecturaElegida, 4, "ser ");
  }

  bool Interrogativo() {
    Preparar(p_, p_);
    const int32_t w = p_;
    if (Es(w, {"qu\xe9", "cu\xe1l", "cu\xe1les", "qui\xe9n", "qui\xe9nes", "cu\xe1ntos"})) {
      // The leaf can be attached before any clause is found because each path out of this branch
      // returns; a failure drops the whole container.
      HojaInterrogativa(w);
      DarTipoAV(0);
      const int32_t p = w + 1;
      // "quién" and "quiénes" determine no noun and skip the complement reading too, so they can
      // only be the context subject below.
      const bool determina = !Es(w, {"qui\xe9n", "qui\xe9nes"});
      if (determina) {
        TNodoPropio g(e_);
        if (ServiciosDe(e_).ReconocerGrupoNominal(ctx_, e_, p, nivel_ + 1, g.ref()) && g.get() != nullptr) {
          // The clause follows the group ("qué parte de la explicación | no
          // entendiste"); for a one-word group that is the word after its first.
          const int32_t q = g.get()->PrimeraPalabra + ContarPalabrasDeNodo(g.get());
          // Missing complement is tried before missing subject, and only the former marks the
          // clause as interrogative. If both fail, the group is given up and the interrogative is
          // tried as standing alone.
          for (const Preset preset : {Preset::Primero, Preset::Segundo}) {
            if (TNodoEsp* c = Clausula(q, preset, g.get(), false)) {
              AgregarHijo(contenedor_.get(), g.Soltar());
              Cerrar(c, preset == Preset::Primero);
              return true;
            }
          }
        }
        if (TNodoEsp* c = Clausula(p, Preset::Primero, v_.get(), false)) {
          Cerrar(c, true);
          return true;
        }
      }
      if (TNodoEsp* c = Clausula(p, Preset::Segundo, v_.get(), false)) {
        Cerrar(c, false);
        return true;
      }
      return false;
    }
    // The 6 counts the space and the five letters of "dónde", which admits multiword forms ending
    // in that word.
    if (Es(w, {"d\xf3nde", "ad\xf3nde", "c\xf3mo"}) || TerminaFormaEspanolaDeLecturaEn(e_, w, interrogativo_, 6, " d\xf3nde")) {
      DarTipoAV(0);
      TNodoPropio c(e_, Clausula(w + 1, Preset::PrimeroSinModo, v_.get(), false));
      // The antecedent is kept only with "ser" ("cómo es"). Any other verb falls through to a
      // fresh attempt without preset, which is why the leaf is not attached before this test.
      if (c.get() != nullptr && EsSer(c.get())) {
        HojaInterrogativa(w);
        Cerrar(c.Soltar(), true);
        return true;
      }
    }
    // Also the path for interrogatives named in neither list above.
    if (TNodoEsp* c = Clausula(w + 1, Preset::Ninguno, nullptr, false)) {
      HojaInterrogativa(w);
      Cerrar(c, true);
      return true;
    }
    return false;
  }

  bool ConPreposicion() {
    const int32_t w = p_ + 1;
    Preparar(p_, w);
    const bool lugar = Es(w, {"d\xf3nde", "ad\xf3nde"});
    // The type goes to both the leaf and the phrase, and has to be set before the phrase is handed
    // to a clause as antecedent.
    DarTipoAV(Es(w, {"qui\xe9n", "qui\xe9nes"}) ? 3 : lugar ? 1 : 0);
    const bool a = LecturaTieneFormaEspanola(e_, p_, preposicion_, "a");
    TNodoEsp* c = nullptr;
    if (a && Es(w, {"qui\xe9n", "qu\xe9", "qui\xe9nes", "cu\xe1l", "cu\xe1les", "cu\xe1ntos"})) {
      if (!Es(w, {"qui\xe9n", "qui\xe9nes"})) {
        TNodoPropio g(e_);
        if (ServiciosDe(e_).ReconocerGrupoNominal(ctx_, e_, p_ + 2, nivel_ + 1, g.ref()) && g.get() != nullptr) {
          // As without the preposition, the clause follows the whole group.
          const int32_t q = g.get()->PrimeraPalabra + ContarPalabrasDeNodo(g.get());
          // From strict to loose: the group as antecedent with the preposition, then without it,
          // then a clause that knows nothing of the group. In "a qué parte vas" with "a" at 0, the
          // group starts at 2 and the clause at 3.
          c = Clausula(q, Preset::Primero, g.get(), true);
          if (c == nullptr) c = Clausula(q, Preset::Primero, g.get(), false);
          if (c == nullptr) c = Clausula(q, Preset::Ninguno, nullptr, false);
          if (c != nullptr) {
            HojaPreposicionOculta();
            HojaInterrogativa(w);
            AgregarHijo(contenedor_.get(), g.Soltar());
            Cerrar(c, true);
            return true;
          }
        }
      }
      c = Clausula(p_ + 2, Preset::Primero, v_.get(), true);
      if (c == nullptr) c = Clausula(p_ + 2, Preset::Primero, v_.get(), false);
    } else if (a && Es(w, {"d\xf3nde"})) {
      c = Clausula(p_ + 2, Preset::Primero, v_.get(), true);
      if (c != nullptr) {
        const TNodoEsp* verbo = BuscarVerboDeClausula(c);
        // When the verb's companion word is itself an "a" and its reference is -1, the relative
        // reading is dropped and the looser attempts below take over.
        if (verbo != nullptr && verbo->PalabraReferencia == -1 && verbo->PalabraCompanera >= 0 &&
            LecturaTieneFormaEspanola(e_, verbo->PalabraCompanera, static_cast<uint8_t>(verbo->LecturaCompanera), "a")) {
          LiberarListaDeNodos(e_, c);
        }
      }
      if (c == nullptr) c = Clausula(p_ + 2, Preset::Ninguno, nullptr, false);
      if (c == nullptr) {
        c = Clausula(p_ + 2, Preset::PrimeroSinModo, v_.get(), false);
        if (c != nullptr && !EsSer(c)) LiberarListaDeNodos(e_, c);
      }
    } else if (a) {
      // After "a", interrogatives outside the two lists, such as "cómo", open no question here.
      return false;
    } else {
      // Other prepositions get this single attempt: in "con quién hablas" the clause starts at
      // "hablas", with "con" as its complement text.
      c = Clausula(p_ + 2, Preset::Primero, v_.get(), true);
    }
    if (c == nullptr) return false;
    HojaPreposicionOculta();
    HojaInterrogativa(w);
    Cerrar(c, true);
    return true;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  int32_t p_;
  int32_t nivel_;
  TNodoEsp* arbol_;
  TNodoPropio contenedor_;
  TNodoPropio v_;  // the interrogative phrase; a clause keeps its own copies
  // 255 stands until Preparar or Ejecutar stores a selected reading.
  uint8_t interrogativo_ = 255;
  uint8_t preposicion_ = 255;
  uint8_t persona_ = 3;
  int32_t fin_ = -1;
  TTira textoDePreposicion_{1, 1};
};

}  // namespace

// The output is cleared first and set again only on success, so a false return leaves it null.
bool ReconocerAperturaInterrogativa(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                                    int32_t nivel, TNodoEsp* arbol, TNodoEsp*& contenedor) {
  contenedor = nullptr;
  if (estado == nullptr || posicion < 0) return false;
  return Pregunta(contexto, estado, posicion, nivel, arbol).Ejecutar(contenedor);
}

}  // namespace parlino
