#include "qtxpro/engine/spanish_english/parser/ParserDriver.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ComplementCollector.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserServices.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/SemanticTypes.h"
#include "qtxpro/engine/spanish_english/parser/TreeEditing.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/parser/VerbExpressionSearch.h"
#include "qtxpro/engine/spanish_english/parser/WordNodes.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr uint8_t kPendiente = 250;
constexpr int32_t kPasadasAntesDeSueltas = 3;

int32_t PosicionTras(const TNodoEsp* n) { return n->PrimeraPalabra + ContarPalabrasDeNodo(n); }

// Attaches the constituent to the root and moves the position past it.
void Adjuntar(TNodoEsp* arbol, TNodoEsp* n, int32_t& posicion) {
  posicion = PosicionTras(n);
  AgregarHijo(arbol, n);
}

// The word can be of the letter and the reading the test selected has that Spanish form.
bool PuedeSerConForma(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t posicion,
                      char letra, uint8_t subcategoria, const char* forma) {
  return PalabraPuedeSerCategoriaConForma(contexto, estado, posicion, letra, subcategoria, {forma});
}

bool EnGrupoAoB(int32_t tipo) { return EsTipoDeClausulaConSujetoUObjeto(tipo); }

// The memo tables and phrase cache of the outer parse, put aside while a
// bracketed stretch is parsed with its own; put back however the nested
// parse ends.
class TablasAnidadas {
 public:
  TablasAnidadas(TRegGlobalEsp* estado, bool anidada) : estado_(estado), anidada_(anidada) {
    if (!anidada_) return;
    memos_ = estado_->Memos;
    cache_ = estado_->CacheDeFrases;
    estado_->Memos.fill(nullptr);
    estado_->CacheDeFrases = nullptr;
    CrearTablasDeMemo(estado_);
  }
  ~TablasAnidadas() {
    if (!anidada_) return;
    LiberarTablasDeMemo(estado_);
    estado_->Memos = memos_;
    estado_->CacheDeFrases = cache_;
  }
  TablasAnidadas(const TablasAnidadas&) = delete;
  TablasAnidadas& operator=(const TablasAnidadas&) = delete;

 private:
  TRegGlobalEsp* estado_;
  bool anidada_;
  std::array<TColeccion*, kTablasDeMemo> memos_{};
  void* cache_ = nullptr;
};

// The stretches between signs found during one sentence's parse, by
// position and level: a private copy of the segment, or nil for a stretch
// that does not close. A nested stretch is parsed with memo tables of its
// own, and a pass that finds nothing tries again at the same word, so
// without this a run of opening signs is parsed again at every level and
// every pass, in a time exponential in its length. Kept beside the state
// (one parse runs on one thread) and emptied at the start and end of each
// parse and whenever the memo tables are rebuilt.
using SegmentosDeAnalisis = std::map<std::pair<int32_t, int32_t>, TNodoEsp*>;

std::map<const TRegGlobalEsp*, SegmentosDeAnalisis>& TodosLosSegmentos() {
  thread_local std::map<const TRegGlobalEsp*, SegmentosDeAnalisis> segmentos;
  return segmentos;
}

void OlvidarSegmentos(TRegGlobalEsp* estado) {
  auto& todos = TodosLosSegmentos();
  const auto vistos = todos.find(estado);
  if (vistos == todos.end()) return;
  for (auto& [clave, segmento] : vistos->second) LiberarListaDeNodos(estado, segmento);
  todos.erase(vistos);
}

bool SegmentoEntreSignos(const TServiciosDelAnalizador& s, TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                         int32_t posicion, int32_t nivel, TNodoEsp*& segmento) {
  segmento = nullptr;
  SegmentosDeAnalisis& vistos = TodosLosSegmentos()[estado];
  const std::pair clave{posicion, nivel};
  if (const auto visto = vistos.find(clave); visto != vistos.end()) {
    if (visto->second == nullptr) return false;
    CopiarArbol(estado, visto->second, segmento, false, nullptr);
    return true;
  }
  const bool hallado = s.ReconocerSegmentoEntreSignos(contexto, estado, posicion, nivel, segmento) &&
                       segmento != nullptr;
  TNodoEsp* copia = nullptr;
  if (hallado) CopiarArbol(estado, segmento, copia, false, nullptr);
  // The nested parse may have dropped the table when it rebuilt its memos.
  TNodoEsp*& sitio = TodosLosSegmentos()[estado][clave];
  if (sitio != nullptr) LiberarListaDeNodos(estado, sitio);
  sitio = copia;
  return hallado;
}

void RehacerTablasDeMemo(TRegGlobalEsp* estado) {
  OlvidarSegmentos(estado);
  LiberarTablasDeMemo(estado);
  CrearTablasDeMemo(estado);
}

// What a pass can change: the position, the tree and the words' readings. A
// pass that leaves all three as they were, or brings them back to a state a
// re-analysis already started from, can only repeat itself.
size_t Huella(const TRegGlobalEsp* estado, const TNodoEsp* arbol, int32_t posicion) {
  size_t h = std::hash<int32_t>{}(posicion);
  auto mezclar = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
  std::function<void(const TNodoEsp*)> nodos = [&](const TNodoEsp* n) {
    for (; n != nullptr; n = n->Siguiente) {
      mezclar(static_cast<size_t>(n->Tipo) << 40 ^ static_cast<size_t>(n->PrimeraPalabra) << 16 ^
              static_cast<size_t>(n->UltimaPalabra) ^ static_cast<size_t>(n->LecturaElegida) << 56);
      nodos(n->PrimerHijo);
      mezclar(0xff);
    }
  };
  nodos(arbol);
  const int32_t palabras = ContarPalabrasDeTabla(estado);
  mezclar(static_cast<size_t>(palabras));
  for (int32_t p = 0; p < palabras; ++p) {
    mezclar(static_cast<size_t>(static_cast<unsigned char>(estado->LetraElegida[p])) << 8 ^
            estado->LecturaElegida[p] ^ static_cast<size_t>(ContarLecturasDePalabra(estado, p)) << 16 ^
            static_cast<size_t>(EsExpresionDeshecha(estado, p)) << 32);
  }
  return h;
}

class Analisis {
 public:
  Analisis(TArchivosDiccionario* contexto, TRegGlobalEsp* estado, int32_t inicio, uint8_t cierre,
           int32_t nivel)
      : ctx_(contexto),
        e_(estado),
        s_(ServiciosDe(estado)),
        inicio_(inicio),
        cierre_(cierre),
        nivel_(nivel),
        pos_(inicio) {
    NuevaRaiz();
  }
  ~Analisis() { LiberarListaDeNodos(e_, arbol_); }
  Analisis(const Analisis&) = delete;
  Analisis& operator=(const Analisis&) = delete;

  // Runs the passes; true unless a segment's closing mark never came.
  bool Ejecutar() {
    for (;;) {
      const size_t antes = Huella(e_, arbol_, pos_);
      const Fin fin = Pasada();
      if (fin == Fin::Terminar) break;
      if (fin == Fin::Reanalisis && !reanalisis_.insert(Huella(e_, arbol_, pos_)).second) break;
      if (ociosas_ >= kPasadasAntesDeSueltas && Huella(e_, arbol_, pos_) == antes) break;
    }
    if (cierre_ != 0) return false;
    arbol_->UltimaPalabra = pos_;
    if (e_->Pregunta != 0 && ultimaClausula_ != nullptr) ultimaClausula_->Interrogativa = 1;
    return true;
  }

  TNodoEsp* Soltar() {
    TNodoEsp* a = arbol_;
    arbol_ = nullptr;
    return a;
  }

 private:
  enum class Fin { Seguir, Reanalisis, Terminar };

  void NuevaRaiz() {
    arbol_ = CrearNodo(e_, nodo::kRaiz, 0);
    arbol_->PrimeraPalabra = inicio_;
    arbol_->UltimaPalabra = inicio_;
  }

  void Adjunta(TNodoEsp* n) {
    Adjuntar(arbol_, n, pos_);
    ociosas_ = 0;
  }

  // A pass that cut the tree back to read "como" again reports it, for the
  // loop's guard against repeating itself.
  Fin Pasada() {
    reanalizada_ = false;
    const Fin fin = Pasos();
    return fin == Fin::Seguir && reanalizada_ ? Fin::Reanalisis : fin;
  }

  Fin Pasos() {
    inicioDePasada_ = pos_;
    HaceConMedida();
    Apertura();
    clausulaProbada_ = false;
    if (AgregarFrasesAdjuntas(ctx_, e_, pos_, nullptr, false, nivel_, arbol_)) ociosas_ = 0;
    Clausula();
    if (AgregarFrasesAdjuntas(ctx_, e_, pos_, verboUltimaClausula_, clausulaProbada_, nivel_,
                              arbol_)) {
      ociosas_ = 0;
    }
    if (Coordinador()) return Fin::Seguir;
    if (pos_ == inicioDePasada_) {
      if (LoQue()) return Fin::Seguir;
      TNodoEsp* frase = nullptr;
      if (s_.ReconocerFraseNominal(ctx_, e_, pos_, nivel_, 2, arbol_, frase) && frase != nullptr) {
        if (OtraLecturaAntesQueNombre(frase)) {
          LiberarListaDeNodos(e_, frase);
        } else {
          Adjunta(frase);
        }
      }
    }
    for (;;) {
      TNodoEsp* frase = nullptr;
      if ((s_.ReconocerFraseAdverbial(ctx_, e_, pos_, nivel_, frase) && frase != nullptr) ||
          (s_.ReconocerFraseAdjetival(ctx_, e_, pos_, nivel_, frase) && frase != nullptr)) {
        Adjunta(frase);
      } else {
        break;
      }
    }
    TNodoEsp* segmento = nullptr;
    if (SegmentoEntreSignos(s_, ctx_, e_, pos_, nivel_, segmento)) {
      Adjunta(segmento);
    }
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'N', 0)) return Fin::Terminar;
    if (++ociosas_ < kPasadasAntesDeSueltas) {
      if (cierre_ != 0 && CierraParentesis(e_, pos_, cierre_)) {
        Adjunta(CrearHojaDePalabra(e_, nodo::kSustantivo, pos_, 0));
        cierre_ = 0;
        return Fin::Terminar;
      }
      return Fin::Seguir;
    }
    return Sueltas();
  }

  // A one-word noun phrase whose word reads as an interjection or an adverb
  // at least as commonly as the noun is left to the interjection step or the
  // adverb phrase that follows: the noun phrase, tried first, took the rarer
  // reading ("Gracias." read as the plural of "gracia", "Graces."; "Bien."
  // as "Sake.").
  bool OtraLecturaAntesQueNombre(const TNodoEsp* frase) {
    if (ContarPalabrasDeNodo(frase) != 1) return false;
    const TNodoEsp* nombre = BuscarHojaDeTipo(frase, nodo::kSustantivo);
    if (nombre == nullptr) return false;
    const uint8_t nivel = ObtenerNivelDeLectura(e_, nombre->PrimeraPalabra, nombre->LecturaElegida);
    for (const char letra : {'D', 'C'}) {
      if (PalabraPuedeSerCategoria(ctx_, e_, pos_, letra, 0) &&
          ObtenerNivelDeLectura(e_, pos_, e_->LecturaSeleccionada) <= nivel) {
        return true;
      }
    }
    return false;
  }

  // An opening of its verb alone, standing before a comma or the sentence's
  // end, whose word reads as an interjection at least as commonly is left to
  // the interjection step: the imperative of "perdonar" took "Perdone, ..."
  // ("Forgive, where is the station?"), where the word stands for "excuse me".
  bool InterjeccionAntesQueVerbo(const TNodoEsp* clausula) {
    if (ContarPalabrasDeNodo(clausula) != 1) return false;
    const TNodoEsp* verbo = BuscarHojaDeTipo(clausula, nodo::kVerbo);
    if (verbo == nullptr || verbo->PrimeraPalabra != pos_) return false;
    // Only a word standing alone, before a comma or the sentence's end.
    if (!PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, ',', 0) &&
        !PalabraPuedeSerCategoria(ctx_, e_, pos_ + 1, 'N', 0)) {
      return false;
    }
    const uint8_t nivel = ObtenerNivelDeLectura(e_, verbo->PrimeraPalabra, verbo->LecturaElegida);
    return PalabraPuedeSerCategoria(ctx_, e_, pos_, 'D', 0) &&
           ObtenerNivelDeLectura(e_, pos_, e_->LecturaSeleccionada) <= nivel;
  }

  static const TNodoEsp* BuscarHojaDeTipo(const TNodoEsp* n, uint8_t tipo) {
    for (const TNodoEsp* h = n->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == tipo) return h;
      if (const TNodoEsp* dentro = BuscarHojaDeTipo(h, tipo)) return dentro;
    }
    return nullptr;
  }

  // "Hace dos años, ..." or "Hace mucho tiempo.": "hace" with a length of
  // time and no "que" after it says when ("two years ago"). The opener and
  // the clause took the word for the verb "hacer" with an object ("He does
  // two years."), since only the clause's complements read the time word;
  // "hace dos años que ..." (for two years) stays the verb's.
  void HaceConMedida() {
    if (BuscarLecturaPorFormaEspanola(e_, pos_, "hace", 0) < 0) return;
    TNodoEsp* frase = nullptr;
    if (!ReconocerHaceConMedida(ctx_, e_, pos_, nivel_, frase)) return;
    if (BuscarLecturaPorFormaEspanola(e_, PosicionTras(frase), "que", 'B') >= 0) {
      LiberarListaDeNodos(e_, frase);
      return;
    }
    Adjunta(frase);
  }

  void Apertura() {
    TNodoEsp* r = nullptr;
    const bool ok = e_->Pregunta == 0
                        ? s_.ReconocerApertura(ctx_, e_, pos_, nivel_, arbol_, r)
                        : s_.ReconocerAperturaInterrogativa(ctx_, e_, pos_, nivel_, arbol_, r);
    if (!ok || r == nullptr) return;
    if (InterjeccionAntesQueVerbo(r)) {
      LiberarListaDeNodos(e_, r);
      return;
    }
    TrasladarHijosANodo(e_, r, arbol_);
    pos_ = PosicionTras(r);
    LiberarListaDeNodos(e_, r);
    ultimaClausula_ = nullptr;
  }

  // Steps of a clause found at the position; after a re-analysis of "como"
  // the pass goes on at the position it left.
  void Clausula() {
    TNodoEsp* c = nullptr;
    const bool ok = s_.ReconocerClausula(ctx_, e_, pos_, nivel_, arbol_, c);
    clausulaProbada_ = true;
    if (!ok || c == nullptr) return;
    if (ComoEsPreposicionAnteClausula(c)) {
      LiberarListaDeNodos(e_, c);
      ComoPreposicion();
      return;
    }
    if (ContarPalabrasDeNodo(c) == 1 && s_.EsClausulaDeVerboSoloNominal(ctx_, e_, c)) {
      LiberarListaDeNodos(e_, c);
    }
    if (c != nullptr && !EnGrupoAoB(c->TipoDePatron)) DescartarClausulaImplicita(c);
    int32_t como = -1;
    if (TNodoEsp* r = BuscarClausulaConComoVerbal(como); r != nullptr) {
      LiberarListaDeNodos(e_, c);
      ReanalizarComo(r, como);
      return;
    }
    if (c == nullptr) return;
    verboUltimaClausula_ = BuscarVerboDeClausula(c);
    if (arbol_->PrimerHijo != nullptr && arbol_->PrimerHijo->PrimeraPalabra == c->PrimeraPalabra) {
      LiberarListaDeNodos(e_, arbol_->PrimerHijo);
    }
    Adjunta(c);
    ultimaClausula_ = c;
  }

  // An implicit-subject clause that a noun group, or "uno de", reads better is dropped.
  void DescartarClausulaImplicita(TNodoEsp*& c) {
    TNodoEsp* grupo = nullptr;
    const bool hayGrupo = s_.ReconocerGrupoNominal(ctx_, e_, pos_, nivel_, grupo) && grupo != nullptr;
    LiberarListaDeNodos(e_, grupo);
    if (c->Implicito == 0) return;
    if (hayGrupo || ((PuedeSerConForma(ctx_, e_, pos_, 'F', 0, "uno") ||
                      PuedeSerConForma(ctx_, e_, pos_, 'F', 0, "un") ||
                      PuedeSerConForma(ctx_, e_, pos_, 'F', 0, "una")) &&
                     PuedeSerConForma(ctx_, e_, pos_ + 1, 'G', 0, "de"))) {
      LiberarListaDeNodos(e_, c);
    }
  }

  bool ComoEsPreposicionAnteClausula(TNodoEsp* c) {
    if (!PuedeSerConForma(ctx_, e_, pos_, 'G', 0, "como")) return false;
    if (EnGrupoAoB(c->TipoDePatron)) return EsTipoDeClausulaConObjeto(c->TipoDePatron);
    bool respuesta = false;
    for (TNodoEsp* h = arbol_->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo == nodo::kClausula) respuesta = true;
      if (h->Tipo == nodo::kConjuncion && LecturaTieneFormaEspanola(e_, h->PrimeraPalabra, h->LecturaElegida, "y")) {
        respuesta = false;
      }
    }
    if (respuesta || c->Implicito != 0 || (c->TipoDePatron != 1 && c->TipoDePatron != 2)) {
      return respuesta;
    }
    return !NucleoDeFraseNoPersonal(e_, BuscarFrasePronominalDeClausula(e_, c));
  }

  // A clause read with "como" as the present of "comer" where the word can be the conjunction.
  TNodoEsp* BuscarClausulaConComoVerbal(int32_t& como) {
    como = -1;
    for (TNodoEsp* h = arbol_->PrimerHijo; h != nullptr; h = h->Siguiente) {
      if (h->Tipo != nodo::kClausula) continue;
      const int32_t t = h->TipoDePatron;
      TNodoEsp* frase = BuscarFrasePronominalDeClausula(e_, h);
      const bool grupoA = EsTipoDeClausulaConSujetoInicial(t);
      if (EnGrupoAoB(t) && !(grupoA && frase != nullptr && frase->Persona == 1)) continue;
      TNodoEsp* v = BuscarVerboDeClausula(h);
      if (v == nullptr) continue;
      const int32_t w = v->PrimeraPalabra;
      if (!LecturaTieneFormaEspanola(e_, w, v->LecturaElegida, "comer") ||
          ObtenerTiempoVerbalDeLectura(e_, w, v->LecturaElegida) != 1 ||
          ObtenerPersonaDeLectura(e_, w, v->LecturaElegida) != 1) {
        continue;
      }
      if (PuedeSerConForma(ctx_, e_, w, 'B', 0, "como")) {
        como = w;
        return h;
      }
    }
    return nullptr;
  }

  // The tree is cut back to the clause R and the stretch read again with "como" a preposition.
  void ReanalizarComo(TNodoEsp* r, int32_t como) {
    reanalizada_ = true;
    pos_ = r->PrimeraPalabra;
    bool encontrado = false;
    TNodoEsp* previo = BuscarHermanoAnterior(arbol_, r, encontrado);
    if (ultimaClausula_ != nullptr && ultimaClausula_->PrimeraPalabra >= pos_ &&
        verboUltimaClausula_ != nullptr && previo != nullptr &&
        previo->PrimeraPalabra < verboUltimaClausula_->PrimeraPalabra) {
      verboUltimaClausula_ = nullptr;
    }
    const bool cortarUltima = ultimaClausula_ != nullptr && ultimaClausula_->PrimeraPalabra >= pos_;
    // With R the first child the whole tree goes, and the verb with it.
    if (previo == nullptr) verboUltimaClausula_ = nullptr;
    LiberarDesde(e_, arbol_->PrimerHijo, previo);
    if (cortarUltima) ultimaClausula_ = BuscarUltimaClausula(arbol_);
    if (arbol_->PrimerHijo == nullptr && previo == nullptr) pos_ = inicio_;
    RehacerTablasDeMemo(e_);
    if (como != pos_) {
      e_->LetraElegida[como] = 'G';
      e_->LecturaElegida[como] = kPendiente;
      return;
    }
    ComoPreposicion();
  }

  // "como" read as a preposition heads a prepositional phrase of what follows it.
  void ComoPreposicion() {
    if (!PuedeSerConForma(ctx_, e_, pos_, 'G', 0, "como")) return;
    TNodoEsp* frase = CrearHojaDePalabra(e_, nodo::kFrasePreposicional, pos_, 255);
    AgregarHijo(frase, CrearHojaDePalabra(e_, nodo::kPreposicion, pos_, e_->LecturaSeleccionada));
    ++pos_;
    TNodoEsp* r = nullptr;
    if ((s_.ReconocerFraseNominal(ctx_, e_, pos_, nivel_, 1, arbol_, r) && r != nullptr) ||
        (s_.ReconocerFrasePreposicional(ctx_, e_, pos_, verboUltimaClausula_, clausulaProbada_, nivel_, r) &&
         r != nullptr)) {
      TrasladarHijosANodo(e_, r, frase);
      pos_ = PosicionTras(r);
      LiberarListaDeNodos(e_, r);
    }
    frase->UltimaPalabra = pos_;
    AgregarHijo(arbol_, frase);
  }

  // A comma or copulative conjunction, then what continues the last clause; ends the pass.
  bool Coordinador() {
    char letra = 0;
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'B', 1)) {
      letra = 'B';
    } else if (PalabraPuedeSerCategoria(ctx_, e_, pos_, ',', 0)) {
      letra = ',';
    }
    e_->LetraDeEnlace = letra;
    if (letra == 0) return false;
    e_->LecturaGuardada = e_->LecturaSeleccionada;
    Adjunta(CrearHojaDePalabra(e_, letra == 'B' ? nodo::kConjuncion : nodo::kComa, pos_,
                             e_->LecturaGuardada));
    if (ultimaClausula_ != nullptr) {
      TNodoEsp* r = nullptr;
      if (s_.ReconocerContinuacionCoordinada(ctx_, e_, pos_, nivel_ + 1, ultimaClausula_, arbol_, r) &&
          r != nullptr) {
        Adjunta(r);
        ultimaClausula_ = r;
      }
    }
    return true;
  }

  // "lo" "que" become one pronoun word "lo que" ("that").
  bool LoQue() {
    if (!PuedeSerConForma(ctx_, e_, pos_, 'I', 0, "lo") ||
        !PuedeSerConForma(ctx_, e_, pos_ + 1, 'B', 0, "que") ||
        BuscarLecturaPorFormaEspanola(e_, pos_, "lo que", 'F') >= 0) {
      return false;
    }
    RehacerTablasDeMemo(e_);
    if (!AgregarLecturaDeExpresion(ctx_, e_, pos_, "lo que", 'F')) return false;
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'F', 0)) {
      PonerFormaInglesaDeLectura(e_, pos_, e_->LecturaSeleccionada, "that");
    }
    return true;
  }

  // After three idle passes: an interjection, an undone expression, or the bare word.
  Fin Sueltas() {
    if (PalabraPuedeSerCategoria(ctx_, e_, pos_, 'D', 0)) {
      Adjunta(CrearHojaDePalabra(e_, nodo::kInterjeccion, pos_, e_->LecturaSeleccionada));
      return Fin::Seguir;
    }
    if (ElegirLecturaDeExpresionMasLarga(e_, pos_) && s_.DeshacerExpresionDePalabra(e_, pos_)) {
      ociosas_ = 0;
      TNodoEsp* mayor = BuscarUltimoConstituyenteMayor(arbol_);
      LiberarDesde(e_, arbol_->PrimerHijo, mayor);
      if (mayor == nullptr) {
        LiberarListaDeNodos(e_, arbol_);
        NuevaRaiz();
        pos_ = inicio_;
      } else {
        pos_ = mayor->UltimaPalabra;
      }
      RehacerTablasDeMemo(e_);
      return Fin::Reanalisis;
    }
    TNodoEsp* n = nullptr;
    const TNodoEsp* ultimo = arbol_->PrimerHijo;
    while (ultimo != nullptr && ultimo->Siguiente != nullptr) ultimo = ultimo->Siguiente;
    const bool trasClausula = ultimo != nullptr && ultimo->Tipo == nodo::kClausula;
    if (!CrearNodoDePalabra(ctx_, e_, pos_, n, trasClausula)) return Fin::Terminar;
    Adjunta(n);
    return Fin::Seguir;
  }

  TArchivosDiccionario* ctx_;
  TRegGlobalEsp* e_;
  const TServiciosDelAnalizador& s_;
  int32_t inicio_;
  uint8_t cierre_;
  int32_t nivel_;
  int32_t pos_;
  int32_t inicioDePasada_ = 0;
  int32_t ociosas_ = 0;
  bool clausulaProbada_ = false;
  bool reanalizada_ = false;
  TNodoEsp* arbol_ = nullptr;
  TNodoEsp* ultimaClausula_ = nullptr;
  TNodoEsp* verboUltimaClausula_ = nullptr;
  std::set<size_t> reanalisis_;
};

}  // namespace

bool ConstruirArbolDeAnalisis(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                              int32_t inicio, TNodoEsp*& arbol, uint8_t cierre, int32_t nivel) {
  arbol = nullptr;
  if (estado == nullptr) return false;
  TablasAnidadas tablas(estado, cierre != 0);
  // Searches made before the parse were made on another word table.
  LiberarCacheDeFrases(estado->CacheDeFrases);
  // The stretches between signs of one sentence's parse are recorded for
  // that parse only.
  struct Segmentos {
    TRegGlobalEsp* estado;
    bool raiz;
    ~Segmentos() {
      if (raiz) OlvidarSegmentos(estado);
    }
  } segmentos{estado, cierre == 0};
  if (segmentos.raiz) OlvidarSegmentos(estado);
  Analisis analisis(contexto, estado, inicio, cierre, nivel);
  if (!analisis.Ejecutar()) return false;
  arbol = analisis.Soltar();
  return true;
}

bool AgregarFrasesAdjuntas(TArchivosDiccionario* contexto, TRegGlobalEsp* estado,
                           int32_t& posicion, TNodoEsp* verbo, bool clausulaProbada,
                           int32_t nivel, TNodoEsp* arbol) {
  const TServiciosDelAnalizador& s = ServiciosDe(estado);
  bool agregado = false;
  for (;;) {
    TNodoEsp* r = nullptr;
    if ((s.ReconocerFrasePreposicional(contexto, estado, posicion, verbo, clausulaProbada, nivel, r) &&
         r != nullptr) ||
        (s.ReconocerConstruccionConNexo(contexto, estado, posicion, nivel, r) && r != nullptr) ||
        (s.ReconocerInciso(contexto, estado, posicion, nivel, r) && r != nullptr) ||
        (s.ReconocerClausulaNoPersonal(contexto, estado, posicion, nullptr, nivel, r) && r != nullptr)) {
      Adjuntar(arbol, r, posicion);
      agregado = true;
    } else {
      return agregado;
    }
  }
}

bool NucleoDeFraseNoPersonal(TRegGlobalEsp* estado, TNodoEsp* frase) {
  if (frase == nullptr) return false;
  for (TNodoEsp* h = frase->PrimerHijo; h != nullptr; h = h->Siguiente) {
    if (h->Tipo == nodo::kGrupoNominal) {
      TNodoEsp* nombre = h->PrimerHijo;
      while (nombre != nullptr && nombre->Tipo != nodo::kSustantivo) nombre = nombre->Siguiente;
      if (nombre == nullptr) return false;
      std::array<uint8_t, 256> lista{};
      std::array<uint8_t, 256> otra{};
      uint8_t d1 = 0;
      uint8_t d2 = 0;
      int32_t n1 = 0;
      int32_t n2 = 0;
      ObtenerCombinacionesDeLectura(estado, nombre->PrimeraPalabra, nombre->LecturaElegida, d1, d2,
                                    n1, n2, lista.data(), otra.data(), 256);
      for (int32_t i = 0; i < n1 && i < 256; ++i) {
        if (lista[i] == 29) return false;
        if (lista[i] == 32 || lista[i] == 69) return true;
      }
      return false;
    }
    if (h->Tipo == nodo::kPronombre) {
      return ObtenerTipoSemanticoDeLectura(estado, h->PrimeraPalabra, h->LecturaElegida) != 3;
    }
    if (h->Tipo == nodo::kComa || h->Tipo == nodo::kConjuncion) return false;
  }
  return false;
}

}  // namespace parlino
