#include "qtxpro/engine/english_spanish/phrases/PendingObjectVerbs.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SenseAccessors.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseWordAccessors.h"
#include "qtxpro/engine/english_spanish/clauses/ParticipleRelatives.h"
#include "qtxpro/engine/english_spanish/clauses/RecognizerReader.h"
#include "qtxpro/engine/english_spanish/clauses/SemanticTypes.h"
#include "qtxpro/engine/english_spanish/clauses/SenseSpanSwitch.h"
#include "qtxpro/engine/english_spanish/clauses/VerbFormTests.h"
#include "qtxpro/engine/english_spanish/lexical/SenseSwitching.h"
#include "qtxpro/engine/english_spanish/parse/NounCommitRules.h"
#include "qtxpro/engine/english_spanish/parse/SubjectSlots.h"
#include "qtxpro/engine/english_spanish/phrases/AdverbRuns.h"
#include "qtxpro/engine/english_spanish/word_order/ComplementScanner.h"
#include "qtxpro/engine/english_spanish/word_order/ObjectInfinitiveVerbs.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr int32_t kTipoPersona = 3;
constexpr uint8_t kSubcategoriaGrupo = 9;  // noun subcategory of a group of people
constexpr uint8_t kClausulaConA = 6;  // a level whose "a" goes before the word before the object

bool SoloBlancos(const TTira& t) {
  if (t.Data == nullptr) return true;
  for (const char* p = t.Data; *p != '\0'; ++p) {
    if (*p != ' ') return false;
  }
  return true;
}

char Letra(const TRegGlobalIng* e, int32_t w) {
  if (w < 0 || w > kUltimaPalabra) return '\0';
  return e->LetrasAsignadas[w];
}

uint8_t Subcategoria(TRegGlobalIng* e, int32_t w) {
  return static_cast<uint8_t>(ObtenerSubcategoriaAcepcion(e, w, e->AcepcionElegida[w]));
}

bool AdverbioQueSeSalta(TRegGlobalIng* e, int32_t w) {
  const uint8_t s = e->AcepcionElegida[w];
  return Letra(e, w) == 'C' &&
         (ObtenerTipoPluralAcepcion(e, w, s) == 1 || ObtenerSubcategoriaAcepcion(e, w, s) == 8);
}

uint8_t TipoDeNivel(TRegGlobalIng* e, int32_t w) {
  const int32_t nivel = BuscarClausulaDePosicion(e, w);
  if (nivel < 0 || nivel > kMaxProfundidadDeClausula) return 0;
  return e->NivelesDeClausula[nivel].MarcoDeClausula.Tipo;
}

class TUnion {
 public:
  TUnion(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t verbo, uint8_t tipo)
      : c_(c), e_(e), l_{c, e}, v_(verbo), s_(e->AcepcionElegida[verbo]), tipo_(tipo) {
    ObtenerTextoTraduccionAcepcion(e_, v_, s_, traduccion_);
  }

  void EscribirA() {
    if (Subcategoria(e_, v_) >= 6) return;
    const int32_t o = Objeto();
    if (!PuedeLlevarA(o) || !ObjetoEsPersona(o) || Excluido()) return;
    Colocar(o);
  }

  void PonerClase() {
    const int32_t c = e_->PalabraActual;
    if (v_ < e_->VerboDeClausula || l_.Es(c, ',') || l_.Es(c, 'B', 1)) return;
    if (EsParticipioTrasSuNombre(e_, c - 1)) return;
    uint8_t division = 0;
    if (!BuscarComplemento(c_, e_, division, e_->CabezaDeListaDeComplemento,
                           e_->CabezaDeComplemento, false, false, false, c, false)) {
      return;
    }
    const int32_t cabeza = e_->CabezaDeComplemento;
    if (cabeza == c && (l_.Mayor(c, 'F', 2) || l_.Es(c, 'C'))) return;
    if (l_.Es(c, 'B', 2) && l_.Sujeto(5, c + 1)) return;
    int32_t fin = c;
    if (ReconocerListaConTo(c_, e_, c, fin)) return;
    int32_t largo = 0;
    if (l_.Es(c, 'B', 2) && (l_.Texto(c, "that") || l_.Texto(c, "which") || l_.Texto(c, "who")) &&
        l_.Serie(c, 3, largo)) {
      return;
    }
    int32_t finDeSujeto = -1;
    if (l_.Sujeto(5, c, finDeSujeto)) {
      // The subject's verb stands at finDeSujeto; its last word is the one before.
      const int32_t ultima = finDeSujeto - 1;
      if (e_->ComplementoPendiente == 0 || !EsBe(finDeSujeto) || !l_.Serie(ultima, 1, largo)) {
        return;
      }
    }
    if (ObtenerTiempoVerbalAcepcion(e_, v_, s_) == 0 && !EsPreposicionTo(c_, e_, v_ - 1, -1)) return;
    if (TerminaEnPreposicion(traduccion_)) return;
    const uint8_t primera = ObtenerClaseDeComplemento(e_, v_, s_, 1);
    if (primera == 0 || (primera == 3 && tipo_ == 6)) {
      PonerClaseDeComplemento(c_, e_, v_, s_, 1, tipo_, 0, 0);
    }
  }

 private:
  // The first word after the verb (after every word its sense covers) that
  // is not absorbed into another.
  int32_t Objeto() {
    int32_t o = v_ + 1;
    if (ObtenerNumeroInglesAcepcion(e_, v_, s_) != 1) {
      const int32_t ultima = ObtenerUltimaPalabraDeAcepcion(e_, v_, s_);
      if (ultima >= v_) o = ultima + 1;
    }
    while (o <= kUltimaPalabra && Letra(e_, o) == ' ') ++o;
    e_->PalabraAnterior = o;
    return o;
  }

  bool PuedeLlevarA(int32_t o) {
    if (!SoloBlancos(e_->Salidas[v_].TextoDeSalida)) return false;
    if (l_.Es(o, 'G') || EsTextoInglesAcepcion(e_, o, 0, ",")) return false;
    if (TerminaEnPreposicion(traduccion_) || EsTextoInglesAcepcion(e_, v_, s_, "say")) return false;
    if (l_.Es(v_ + 1, 'B')) return false;
    for (int32_t w = o; w <= kUltimaPalabra && Letra(e_, w) != '\0'; ++w) {
      if (Letra(e_, w) == ' ' && !SoloBlancos(e_->Salidas[w].TextoDeSalida)) return false;
    }
    return true;
  }

  bool ObjetoEsPersona(int32_t o) {
    int32_t w = o;
    for (; w <= kUltimaPalabra; ++w) {
      const char letra = Letra(e_, w);
      if (letra == 'H' || letra == 'F' || letra == '\0') break;
      if (letra == ',' || (letra == 'B' && Subcategoria(e_, w) == 1) ||
          (letra == 'C' && Subcategoria(e_, w) == 5)) {
        return false;
      }
    }
    const char letra = Letra(e_, w);
    if (letra != 'H' && letra != 'F') return false;
    for (int32_t g = o; g < w; ++g) {
      if (Letra(e_, g) == 'G') return false;
    }
    if (letra == 'F') return ObtenerTipoSemanticoDePalabra(c_, e_, w) == kTipoPersona;
    const uint8_t sub = Subcategoria(e_, w);
    // Possessive "tener" takes no personal "a" before an undetermined common
    // noun, animal or person: "tiene un gato", "tengo dos hermanos"; a definite
    // one keeps it ("tengo a mi madre").
    if (EsTener() && sub != 5 && !Determinado(o, w)) return false;
    // A group of people ("el equipo", "el comité", "la familia") is its people when it is a
    // known one, named with a definite article, a demonstrative or a possessive ("ayudó al
    // equipo", "a mi familia"); an undetermined one is more often made or sought than acted on
    // ("formó un equipo"). It also takes the "a" when English counts its members ("people are":
    // "a la gente").
    if (sub == kSubcategoriaGrupo) {
      return Determinado(o, w) || NombraSusMiembros(w) ||
             (Subcategoria(e_, v_) == 1 && ObjetoIndirecto());
    }
    if (sub >= 5 && sub != 255) return true;
    if (sub == 4 && EsFeatureOBeat(e_, v_, s_)) return true;
    return Subcategoria(e_, v_) == 1 && ObjetoIndirecto();
  }

  // *give John the book*: a second complement after the noun makes it the
  // indirect object, which takes "a" whatever it names.
  bool ObjetoIndirecto() {
    const int32_t c = e_->PalabraActual;
    if (l_.Es(c, ',') || l_.Es(c, 'B', 1) || l_.Es(c, 'K')) return false;
    if (EsParticipioTrasSuNombre(e_, c - 1)) return false;
    uint8_t division = 0;
    int32_t cabezaDeLista = -1;
    int32_t cabeza = -1;
    if (!BuscarComplemento(c_, e_, division, cabezaDeLista, cabeza, false, false, false, c, false)) {
      return false;
    }
    int32_t fin = -1;
    return !(l_.Sujeto(5, c, fin) && EsBe(fin));
  }

  // A definite article, a demonstrative or a possessive before the head.
  bool Determinado(int32_t desde, int32_t nucleo) {
    for (int32_t g = desde; g < nucleo; ++g) {
      const char letra = Letra(e_, g);
      const uint8_t sub = Subcategoria(e_, g);
      if ((letra == 'I' && sub == 1) || (letra == 'A' && (sub == 2 || sub == 4))) return true;
    }
    return false;
  }

  // An English plural that Spanish says in the singular ("people": "gente").
  bool NombraSusMiembros(int32_t w) {
    const uint8_t s = e_->AcepcionElegida[w];
    return ObtenerNumeroConcordanciaAcepcion(e_, w, s) == 2 && ObtenerNumeroAcepcion(e_, w, s) == 1;
  }

  bool EsTener() const {
    const char* t = traduccion_.Data;
    return t != nullptr && strcasecmp(t, "tener") == 0;
  }

  bool EsBe(int32_t p) const { return l_.Es(p, 'K') && l_.Texto(p, "be"); }

  bool Excluido() {
    // An auxiliary left without a letter of its own is no verb with an object: the noun phrase
    // after an inverted "has" is the question's subject ("has the man eaten").
    if (Letra(e_, v_) == ' ') return true;
    if (v_ >= 3 && Letra(e_, v_ - 3) == '|' && Letra(e_, v_ - 2) == 'A' && Letra(e_, v_ - 1) == 'G') {
      return true;
    }
    if (ObtenerNivelDeSujetoPrimeraAcepcion(e_, v_) == 1 && !EsVerboConObjetoEInfinitivo(c_, e_, v_) &&
        !TrasRelativoSujeto()) {
      return true;
    }
    return ObtenerPalabrasExtraAcepcion(e_, v_, s_) > 0 && EsExpresionBeConParticipio(e_, v_, s_);
  }

  // A relative pronoun committed right before the verb is its subject, so the person after the
  // verb is its object and takes "a" as in a main clause: without it "the man who loves Mary"
  // read "el hombre que quiere Mary", Mary loving him.
  bool TrasRelativoSujeto() const {
    const int32_t r = v_ - 1;
    return r >= 0 && Letra(e_, r) == 'B' &&
           (l_.PrimerTexto(r, "who") || l_.PrimerTexto(r, "that") || l_.PrimerTexto(r, "which"));
  }

  void Escribir(int32_t w, bool antes) {
    TSalidaDePalabra& salida = e_->Salidas[w];
    salida.ClaseDeInsercion = 1;
    (antes ? salida.TextoInsertado : salida.TextoDeSalida).AssignPChar("a");
  }

  void Colocar(int32_t o) {
    int32_t w = o;
    while (w <= kUltimaPalabra && (Letra(e_, w) == ' ' || AdverbioQueSeSalta(e_, w))) ++w;
    if (w > kUltimaPalabra) return;
    const bool adverbio = Letra(e_, w) == 'C';
    if (!adverbio || AdverbioQueSeSalta(e_, w) || TipoDeNivel(e_, w) == kClausulaConA) {
      if (w == v_ + 1) {
        Escribir(v_, false);
      } else if (Letra(e_, w - 1) == ' ') {
        Escribir(w, true);
      } else {
        Escribir(w - 1, TipoDeNivel(e_, w) == kClausulaConA);
      }
    } else {
      Escribir(w, false);
    }
  }

  TArchivosDiccionario* c_;
  TRegGlobalIng* e_;
  TLector l_;
  int32_t v_;
  uint8_t s_;
  uint8_t tipo_;
  TTira traduccion_{1, 1};
};

bool Considerar(TArchivosDiccionario* c, TRegGlobalIng* e, int32_t v, uint8_t tipo, int32_t all) {
  const int32_t principal = e->VerboDeClausula;
  if (principal < 0 || tipo == 0 || v < 0 || v >= ContarPalabrasDeOracion(e)) return false;
  return all != 0 || v >= principal ||
         (EsVerboCausativo(c, e, v, e->AcepcionElegida[v]) && EsVerboEnPresente(c, e, principal)) ||
         principal == e->PalabraActual - 1;
}

}  // namespace

void ResolverUnionesDeClausulas(TArchivosDiccionario* contexto, TRegGlobalIng* estado,
                                int32_t all) {
  if (estado == nullptr) return;
  const int32_t ultimo = std::min(estado->PosicionThenMaybeNeither, kEntradasDePilaDeObjetos - 1);
  for (int32_t k = 0; k <= ultimo; ++k) {
    const int32_t v = estado->VerbosDeObjeto[k];
    const uint8_t tipo = estado->PersonasDeObjeto[k];
    if (!Considerar(contexto, estado, v, tipo, all)) continue;
    TUnion u(contexto, estado, v, tipo);
    u.EscribirA();
    u.PonerClase();
  }
}

bool EsExpresionBeConParticipio(TRegGlobalIng* estado, int32_t palabra, int32_t acepcion) {
  const TRegAcepcion* r = RegistroDeAcepcion(estado, palabra, acepcion);
  if (r == nullptr || r->TextoIngles.Data == nullptr) return false;
  const char* t = r->TextoIngles.Data;
  if (std::strlen(t) < 3 || std::tolower(static_cast<unsigned char>(t[0])) != 'b' ||
      std::tolower(static_cast<unsigned char>(t[1])) != 'e' || t[2] != ' ') {
    return false;
  }
  t += 3;
  while (*t == ' ') ++t;
  std::size_t n = 0;
  while (t[n] != '\0' && t[n] != ' ') ++n;
  return n >= 3 && std::tolower(static_cast<unsigned char>(t[n - 2])) == 'e' &&
         std::tolower(static_cast<unsigned char>(t[n - 1])) == 'd';
}

}  // namespace parlino
