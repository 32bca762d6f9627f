#include "qtxpro/engine/spanish_english/parser/VerbReadingTests.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/AdjectivePhrases.h"
#include "qtxpro/engine/spanish_english/parser/ClausePatternPredicates.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ReadingAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/VerbClausePredicates.h"
#include "qtxpro/engine/spanish_english/transfer/RelativeClauseTransfer.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {

namespace {

constexpr uint8_t kNinguna = 255;
constexpr uint8_t kPendiente = 250;

// The headword without a pronominal "se" on its first word ("alegrarse de":
// "alegrar de").
std::string SinSePronominal(const char* forma) {
  std::string t = forma == nullptr ? "" : forma;
  if (EsEncabezadoPronominal(forma)) t.erase(std::min(t.find(' '), t.size()) - 2, 2);
  return t;
}

// A reading of subcategory 5 gives way to (and scores below) another reading
// of its own verb ("alegro": alegrarse), never another verb that only shares
// the form ("creo": crear for creer).
bool CedeLecturaDeClase5(const TLecturaEsp& elegida, const TLecturaEsp& otra) {
  return elegida.Subcategoria == 5 && otra.Subcategoria != 5 &&
         SinSePronominal(TextoDe(elegida.FormaEspanola)) == SinSePronominal(TextoDe(otra.FormaEspanola));
}

bool Igual(const char* a, const char* b) { return CompararConApostrofos(a, b) == 0; }

bool EsSubjuntivo(uint8_t tiempo) {
  return (tiempo >= 6 && tiempo <= 8) || (tiempo >= 15 && tiempo <= 17);
}
bool Entre(int32_t v, int32_t bajo, int32_t alto) { return v >= bajo && v <= alto; }

// What the subject node tells the verb tests.
struct TResumenDeSujeto {
  bool Hay = false;
  uint8_t Persona = 0;
  uint8_t Tipo = 0;
  int32_t Campo = 0;
};

// `conTodos`: a subject headed by "todos" or "todas" counts as none, as the
// finite-verb test wants (todos vamos, todos van); the best-reading choice
// keeps that subject's person.
TResumenDeSujeto ResumirSujeto(const TRegGlobalEsp* e, TNodoEsp* sujeto, bool ignorar, bool conTodos) {
  TResumenDeSujeto r;
  if (sujeto == nullptr || ignorar) return r;
  if (const TNodoEsp* h = sujeto->PrimerHijo; conTodos && h != nullptr && h->Tipo == nodo::kPronombre &&
      (LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "todos") ||
       LecturaTieneFormaEspanola(e, h->PrimeraPalabra, h->LecturaElegida, "todas"))) {
    return r;
  }
  r.Hay = true;
  r.Persona = ObtenerPersonaDeNodo(sujeto);
  r.Tipo = ObtenerTipoSemanticoDeNodo(sujeto);
  r.Campo = ObtenerCampoTematicoDeNodo(sujeto);
  return r;
}

bool Concuerda(const TLecturaEsp& l, uint8_t persona, uint8_t tipo) {
  return persona == 0 || ConcuerdaPersonaConVerbo(persona, tipo, l.Persona, l.SePronominal != 0,
                                                  l.SegundoRasgo, l.TiempoVerbal, l.Clitico1,
                                                  l.Subcategoria);
}

// An impersonal verb (subcategory 10: "llover", "nevar") has no subject: a
// phrase after it is its complement ("llueve mucho" is "it rains a lot",
// not "much rains").
bool AdmiteSujeto(const TLecturaEsp& l) { return l.Subcategoria != 10; }

bool CumpleSujeto(const TLecturaEsp& l, uint8_t tipo) {
  return CumpleRestriccionDeSujeto(tipo, l.PrimerRasgo, l.Genero, l.Subcategoria);
}

// The reading indexes a verb test judges, in order. The tests are asked at
// every word of every clause attempt and a word has a handful of verb
// readings: those are kept in place, and only a longer list takes the heap.
class TCandidatas {
 public:
  // Up to kEnSitio indexes live in place; the list moves to the heap
  // whole when one more comes, so `aparte_` is used exactly when n_ is
  // above kEnSitio. The slots past n_ are never read.
  void push_back(int32_t r) {
    if (n_ < kEnSitio) {
      enSitio_[static_cast<std::size_t>(n_++)] = r;
      return;
    }
    Desbordar(r);
  }
  bool empty() const { return n_ == 0; }
  void clear() { n_ = 0; }
  // Keeps, in order, the indexes that pass.
  template <typename F>
  void Conservar(F&& pasa) {
    if (n_ > kEnSitio) {
      const std::vector<int32_t> todos = std::move(aparte_);
      aparte_.clear();
      n_ = 0;
      for (int32_t r : todos) {
        if (pasa(r)) push_back(r);
      }
      return;
    }
    int32_t m = 0;
    for (int32_t i = 0; i < n_; ++i) {
      const int32_t r = enSitio_[static_cast<std::size_t>(i)];
      if (pasa(r)) enSitio_[static_cast<std::size_t>(m++)] = r;
    }
    n_ = m;
  }
  int32_t front() const { return *begin(); }
  const int32_t* begin() const { return n_ <= kEnSitio ? enSitio_.data() : aparte_.data(); }
  const int32_t* end() const { return begin() + n_; }

 private:
  [[gnu::noinline]] void Desbordar(int32_t r) {
    if (n_ == kEnSitio) aparte_.assign(enSitio_.begin(), enSitio_.end());
    aparte_.push_back(r);
    ++n_;
  }

  static constexpr int32_t kEnSitio = 16;
  std::array<int32_t, kEnSitio> enSitio_;
  std::vector<int32_t> aparte_;
  int32_t n_ = 0;
};

// The readings a verb test judges: the chosen one of a word decided as a
// verb, or every verb reading of an undecided word, after the context veto
// and the preference for multi-word readings. Empty for a word decided with
// another letter. `antesDelVeto` runs before anything that may ask the veto
// (which parses the next words): up to there the test has only read.
template <typename F>
TCandidatas LecturasAJuzgar(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                            bool& decidida, F&& antesDelVeto) {
  TCandidatas v;
  decidida = false;
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  if (lecturas == nullptr) return v;
  const char letra = e->LetraElegida[p];
  const uint8_t r = e->LecturaElegida[p];
  if (letra == 'J' && r != kPendiente) {
    decidida = true;
    antesDelVeto();
    if (LecturaDeColeccion(lecturas, r) != nullptr && LecturaAdmitidaPorContexto(contexto, e, 'J', p, r))
      v.push_back(r);
    return v;
  }
  if (letra != 'X' && !(letra == 'J' && r == kPendiente)) return v;
  if (lecturas->Items == nullptr) return v;
  // Most words have no verb reading the veto reaches (a form starting with
  // p or u): one walk then gathers the verb readings and the expression
  // rule at once, reading only, and the rule sorts them as the walk below
  // would.
  bool vetable = false;
  bool expresion = false;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = static_cast<const TLecturaEsp*>(lecturas->Items[k]);
    if (l == nullptr) continue;
    if (l->ParteDeOracion == PartOfSpeech::Verb) {
      const char inicial = l->FormaEspanola.Data == nullptr ? '\0' : l->FormaEspanola.Data[0];
      if (inicial == 'p' || inicial == 'P' || inicial == 'u' || inicial == 'U') {
        vetable = true;
        break;
      }
      v.push_back(k);
    } else if ((l->MarcaDeVerbo != 0 || l->LongitudDeExpresion > 0) && EsLecturaValidaParaExpresion(*l, true)) {
      expresion = true;
    }
  }
  if (!vetable) {
    if (v.empty()) return v;
    const TLecturaEsp* primera = static_cast<const TLecturaEsp*>(lecturas->Items[0]);
    TReglaDeExpresion regla;
    regla.Deshecha = primera != nullptr && primera->ExpresionDeshecha != 0;
    regla.Preferencia = !regla.Deshecha && expresion;
    if (!regla.Preferencia && !regla.Deshecha) return v;
    v.Conservar([&](int32_t k) {
      return LecturaPasaReglaDeExpresion(regla, *static_cast<const TLecturaEsp*>(lecturas->Items[k]));
    });
    return v;
  }
  antesDelVeto();
  v.clear();
  // The same expression rule as the category tests: under the preference a
  // verb-group reading passes as well as one that spans further words. Read
  // at the first verb reading, before any veto is asked: a word with none
  // never needs it.
  TReglaDeExpresion regla;
  bool reglaLeida = false;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr || l->ParteDeOracion != 9) continue;
    if (!reglaLeida) {
      regla = ReglaDeExpresionDePalabra(e, p);
      reglaLeida = true;
    }
    if (!LecturaPasaReglaDeExpresion(regla, *l)) continue;
    if (!LecturaAdmitidaPorContexto(contexto, e, 'J', p, k)) continue;
    v.push_back(k);
  }
  return v;
}

TCandidatas LecturasAJuzgar(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, bool& decidida) {
  return LecturasAJuzgar(contexto, e, p, decidida, [] {});
}

bool EsPrefijoPorPalabras(const std::string& corta, const std::string& larga) {
  std::vector<std::string> a;
  std::vector<std::string> b;
  auto partir = [](const std::string& t, std::vector<std::string>& out) {
    std::string w;
    for (char c : t) {
      if (c == ' ') {
        if (!w.empty()) out.push_back(w);
        w.clear();
      } else {
        w.push_back(c);
      }
    }
    if (!w.empty()) out.push_back(w);
  };
  partir(corta, a);
  partir(larga, b);
  if (a.empty() || b.empty()) return false;
  auto prefijo = [](const std::string& x, const std::string& y) {
    return x.size() <= y.size() && CompararConApostrofos(x.c_str(), y.substr(0, x.size()).c_str()) == 0;
  };
  if (a.size() == 1) return prefijo(a[0], b[0]);
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (!prefijo(a[k], b[k])) return false;
  }
  return true;
}

// Inline: the verb-agreement test asks it of nearly every reading it weighs.
[[gnu::always_inline]] inline bool PasaClase(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                             int32_t r, const TLecturaEsp& l, uint8_t clase, bool decidida,
                                             int32_t tipoDeClausula) {
  const uint8_t sub = l.Subcategoria;
  auto clase1 = [&] { return Entre(sub, 1, 7) && (sub != 6 || EsVerboCopulativo(e, p, r)); };
  auto clase3 = [&] { return sub == 6 || TextoEsEstarOLucir(l.FormaEspanola); };
  switch (clase) {
    case 1:
      return clase1();
    case 2:
      return sub > 7 || sub == 5;
    case 3:
      return clase3();
    case 4:
      if (decidida) {
        const bool serOEstar = Igual(TextoDe(l.FormaEspanola), "ser") || Igual(TextoDe(l.FormaEspanola), "estar");
        return (clase1() && (sub != 6 || !serOEstar)) || EsVerboQueRigeClausulaQue(contexto, e, p, r);
      }
      return ((tipoDeClausula == 21 || tipoDeClausula == 23) && clase1()) ||
             EsVerboQueRigeClausulaQue(contexto, e, p, r);
    default:
      return true;
  }
}

bool PasaTiempo(uint8_t t, int32_t pedido, bool subjuntivoPermitido, bool subjuntivoRequerido) {
  if (pedido != -1 && t != pedido) return false;
  if (t == 0 || t > 19) return false;
  if (t == 9 && pedido != 9) return false;
  if (t < 10 && EsSubjuntivo(t) && !subjuntivoPermitido) return false;
  return !subjuntivoRequerido || EsSubjuntivo(t);
}

}  // namespace

bool EsPermitirAutorizarOSalir(const TRegGlobalEsp* e, int32_t palabra, int32_t lectura) {
  if (lectura < 0 || lectura > 255) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, lectura);
  return l != nullptr && (FormaEspanolaEs(*l, "permitir") || FormaEspanolaEs(*l, "autorizar") ||
                          FormaEspanolaEs(*l, "salir"));
}

bool TextoTerminaEnPreposicionOQue(const char* texto) {
  if (texto == nullptr) return false;
  const std::size_t n = std::strlen(texto);
  auto termina = [&](const char* fin, std::size_t minimo) {
    const std::size_t k = std::strlen(fin);
    return n >= minimo && n >= k && Igual(texto + n - k, fin);
  };
  return termina(" a", 3) || termina(" para", 6) || termina(" de", 4) || termina(" en", 4) ||
         termina(" que", 5);
}

namespace {

// The clause's first verb child passes the reading test.
template <typename F>
bool VerboDeClausulaCumple(const TNodoEsp* n, F&& prueba) {
  const TNodoEsp* v = n == nullptr ? nullptr : PrimeroDeTipo(n->PrimerHijo, nodo::kVerbo);
  return v != nullptr && prueba(v->PrimeraPalabra, v->LecturaElegida);
}

}  // namespace

bool VerboDeClausulaTieneRasgo7YClitico(TRegGlobalEsp* e, TNodoEsp* n) {
  return VerboDeClausulaCumple(n, [&](int32_t w, int32_t r) { return TieneRasgo7YCliticoOriginal(e, w, r); });
}
bool VerboDeClausulaTieneCliticoReflexivo(TRegGlobalEsp* e, TNodoEsp* n) {
  return VerboDeClausulaCumple(n, [&](int32_t w, int32_t r) { return EsVerboConCliticoReflexivo(e, w, r); });
}
bool VerboDeClausulaEsTerceraPersonaConClitico(TRegGlobalEsp* e, TNodoEsp* n) {
  return VerboDeClausulaCumple(n, [&](int32_t w, int32_t r) { return EsVerboTerceraPersonaConCliticoSimple(e, w, r); });
}
bool VerboDeClausulaTieneSePronominal(TRegGlobalEsp* e, TNodoEsp* n) {
  return VerboDeClausulaCumple(n, [&](int32_t w, int32_t r) { return TieneSePronominalLectura(e, w, r); });
}

bool ObtenerNucleoDeReferencia(TRegGlobalEsp* e, TNodoEsp* verbo, TNodoEsp* nodoR, uint8_t ignorarClitico,
                               uint8_t bandera2, uint8_t bandera3, int32_t& lectura, int32_t& posicion, int32_t,
                               TNodoEsp* nodoS) {
  lectura = 255;
  posicion = -1;
  if ((nodoR == nullptr) == (nodoS == nullptr) || verbo == nullptr) return false;
  if (ignorarClitico == 0 && !EsVerboTerceraPersonaConCliticoSimple(e, verbo->PrimeraPalabra, verbo->LecturaElegida))
    return false;
  TNodoEsp* n = nodoS != nullptr ? nodoS : nodoR;
  if (bandera2 == 0 && bandera3 == 0 && verbo->PrimeraPalabra >= n->PrimeraPalabra) return true;
  TNodoEsp* h = n->PrimerHijo;
  while (h != nullptr && h->Tipo != nodo::kGrupoNominal && h->Tipo != nodo::kPronombre) h = h->Siguiente;
  if (h == nullptr) return false;
  if (h->Tipo == nodo::kGrupoNominal) {
    h = PrimeroDeTipo(h->PrimerHijo, nodo::kSustantivo);
    if (h == nullptr) return false;
  }
  posicion = h->PrimeraPalabra;
  lectura = h->LecturaElegida;
  return true;
}

namespace {

// "a mi madre": a phrase of the personal "a" whose head is a person.
bool EsPersonaConAPersonal(TRegGlobalEsp* e, TNodoEsp* objeto) {
  if (objeto == nullptr ||
      (objeto->Tipo != nodo::kFrasePronominal && objeto->Tipo != nodo::kAConFraseNominal)) {
    return false;
  }
  const TNodoEsp* a = objeto->PrimerHijo;
  return a != nullptr && a->Tipo == nodo::kPreposicion &&
         (LecturaTieneFormaEspanola(e, a->PrimeraPalabra, a->LecturaElegida, "a") ||
          LecturaTieneFormaEspanola(e, a->PrimeraPalabra, a->LecturaElegida, "al")) &&
         ObtenerTipoSemanticoDeNodo(objeto) == 3;
}

}  // namespace

bool PreferirLecturaVerbal(const TRegGlobalEsp* ec, int32_t p, int32_t candidata, int32_t actual,
                           const TContextoDePreferencia& x) {
  auto* e = const_cast<TRegGlobalEsp*>(ec);
  if (actual == kNinguna) return true;
  const TLecturaEsp* c = LecturaDePalabra(e, p, candidata);
  const TLecturaEsp* a = LecturaDePalabra(e, p, actual);
  if (c == nullptr) return false;
  if (a == nullptr) return true;
  const int32_t h = x.TipoDeClausula;

  if (h == 2 && Igual(TextoDe(c->FormaEspanola), "haber") && Igual(TextoDe(a->FormaEspanola), "haber"))
    return c->Subcategoria == 3;
  auto terceraDefectiva = [](const TLecturaEsp& l) {
    return (l.Persona == 3 || l.Persona == 6) && (l.Subcategoria == 3 || l.Subcategoria == 10);
  };
  if ((h == 20 || h == 21) && terceraDefectiva(*c) && !terceraDefectiva(*a)) return true;
  // The clitic names whom one tells ("me dijo que" is "told me"); an
  // impersonal or passive "se" names nobody ("se dice que" stays "it is
  // said that", not "it is told"). Outside the "que" patterns only a lone
  // clitic that can be the person told counts: "me dijo el secreto" is
  // "told me", while "lo dijo" and "me lo dijo" keep "said it (to me)".
  const bool cliticoDePersona =
      c->Clitico2 == 0 && (Entre(c->Clitico1, 1, 5) || c->Clitico1 == 10 || c->Clitico1 == 11);
  if ((Entre(h, 20, 24) ? c->Clitico1 != 0 : cliticoDePersona) &&
      !TieneSeNoPronominalLectura(e, p, candidata)) {
    const uint8_t nc = ObtenerNumeroDeTraduccionDeLectura(e, p, candidata);
    const uint8_t na = ObtenerNumeroDeTraduccionDeLectura(e, p, actual);
    if (nc == 2 || na == 2) return nc == 2 && na != 2;
  }
  if (x.TiempoPedido != 9 && a->TiempoVerbal == 9 && c->TiempoVerbal != 9) return true;
  // The personal "a" names a person as the object ("quiero a mi madre"):
  // where the verb has a record whose object is a person, that record is
  // the one meant ("love", not "want"). Without the "a" ("no quiero
  // niños") the scores below decide, as for any object.
  if (c->Subcategoria < 8 && a->Subcategoria < 8 && (c->Genero == 3) != (a->Genero == 3) &&
      EsPersonaConAPersonal(e, x.Objeto)) {
    return c->Genero == 3;
  }

  struct Puntos {
    int32_t r;
    const TLecturaEsp* l;
    int32_t puntos = 0;
    bool pronominal = false;
    uint8_t nivel = 2;
  };
  Puntos pc{candidata, c};
  Puntos pa{actual, a};
  Puntos* ambas[2] = {&pc, &pa};
  for (Puntos* s : ambas) s->nivel = ObtenerNivelDeLecturaONormal(e, p, static_cast<uint8_t>(s->r));
  auto otra = [&](const Puntos* s) -> Puntos& { return s == &pc ? pa : pc; };

  if (EsVerboTerceraPersonaConCliticoSimple(e, p, actual)) {
    for (Puntos* s : ambas) {
      const TLecturaEsp& l = *s->l;
      if (l.SegundoRasgo == 7) {
        s->puntos += x.SegundoRasgo ? 25 : -20;
      } else if (l.SegundoRasgo == 2) {
        s->puntos += 20;
      } else if (!x.SegundoRasgo && l.Subcategoria > 8) {
        s->puntos -= 25;
      }
      if (s->nivel < otra(s).nivel) s->puntos += 5;
      if (h == 10 && !CumpleSujeto(l, x.TipoDeSujeto)) s->puntos -= 10;
      if (x.ValorDeExpresion != -1) {
        const bool combina = CombinacionesAdmitenComplemento(
            e, p, s->r,
            EsTipoDeClausulaSinSujetoNiObjetoOConObjetoDeGrupo1o2(h), false, 0, x.ValorDeExpresion,
            x.PosicionDeExpresion);
        s->puntos += combina ? 10 : -10;
      }
    }
  }
  for (Puntos* s : ambas) {
    const TLecturaEsp& l = *s->l;
    if (CedeLecturaDeClase5(l, *otra(s).l) && !EsVerboConCliticoReflexivo(e, p, s->r)) s->puntos -= 2;
    if (x.PreferenciaPronominal) {
      if (l.SePronominal == 0) s->puntos -= 10;
      if (l.SegundoRasgo > 7) s->puntos += 5;
    }
    const uint8_t otraSub = otra(s).l->Subcategoria;
    s->pronominal = l.EsPronominal != 0 && (l.Subcategoria != 10 || otraSub > 7 || otraSub == 5);
    if (s->pronominal && l.Subcategoria == 6 && !Entre(h, 16, 19)) {
      s->puntos -= 5;
      s->pronominal = false;
    }
  }
  int32_t reflexivo = 0;
  const bool conReflexivo = x.Objeto != nullptr && ObtenerSegundoCliticoSiReflexivo(e, p, actual, reflexivo);
  for (Puntos* s : ambas) {
    if (!s->pronominal) continue;
    const TLecturaEsp& l = *s->l;
    const Puntos& o = otra(s);
    if (x.Objeto == nullptr) {
      if (o.nivel >= s->nivel || o.l->Subcategoria == 6 || l.TiempoVerbal != 9 || l.Clitico1 == 0)
        s->puntos += 20;
    } else {
      s->puntos += conReflexivo ? 20 : -20;
    }
  }
  const bool ambasMayoresQue7 = c->Subcategoria > 7 && a->Subcategoria > 7;
  for (Puntos* s : ambas) {
    const TLecturaEsp& l = *s->l;
    if (Entre(h, 13, 15) && ambasMayoresQue7 && TieneIndicadorEspanolDeLectura(e, p, s->r, 5)) s->puntos -= 5;
    if (Entre(h, 25, 37)) {
      if (s->pronominal) s->puntos -= 30;
      // Where the clitic or object is the subject of the infinitive ("me
      // hizo llorar"), the English verb that takes a bare infinitive after
      // its object ("make", "let") is the reading.
      if (EsTipoDeClausula27o28o35o37(h) && (l.SegundoRasgoDeTraduccion == 6 || l.SegundoRasgoDeTraduccion == 7)) {
        s->puntos += 10;
      }
      if (EsVerboDeComplementoConPreposicion(e, p, s->r, 0)) {
        s->puntos += 10;
        if (TerminaFormaInglesaDeLecturaEn(e, p, s->r, 3, " to")) s->puntos += 5;
      }
    }
    if (x.SubcategoriaBuscada == 1 && l.Subcategoria == 1) s->puntos += 20;
    if (x.TipoDeObjeto != 0 && c->Subcategoria < 8 && a->Subcategoria < 8 &&
        TipoSemanticoCumpleRestriccion(x.TipoDeObjeto, l.Genero)) {
      s->puntos += 20;
    }
  }
  if (pc.pronominal && pa.pronominal && (a->Persona == 1 || a->Persona == 2 || a->Persona == 4 || a->Persona == 5)) {
    const bool ra = ClaseDeRestriccionDeVerbo(e, p, actual) == 3;
    const bool rc = ClaseDeRestriccionDeVerbo(e, p, candidata) == 3;
    if (ra && !rc) pa.puntos += 5;
    if (!ra && rc) pc.puntos += 5;
  }
  auto puntosDeCampo = [](int32_t comparacion) {
    switch (comparacion) {
      case 0: return 20;
      case 1: return 10;
      case 2: return -5;
      default: return 2;
    }
  };
  if (x.CampoDeSujeto > 0) {
    int32_t cc = CompararCodigosPorGrupo(c->CampoTematico, x.CampoDeSujeto);
    int32_t ca = CompararCodigosPorGrupo(a->CampoTematico, x.CampoDeSujeto);
    if (c->CampoTematico == 0 || a->CampoTematico == 0) {
      if (cc == 3 && ca == 2) cc = 2;
      if (ca == 3 && cc == 2) ca = 2;
    }
    pc.puntos += puntosDeCampo(cc);
    pa.puntos += puntosDeCampo(ca);
  }
  if (x.CampoDeObjeto > 0) {
    pc.puntos += puntosDeCampo(CompararCodigosPorGrupo(c->CampoTematico, x.CampoDeObjeto));
    pa.puntos += puntosDeCampo(CompararCodigosPorGrupo(a->CampoTematico, x.CampoDeObjeto));
  }
  return pc.puntos > pa.puntos;
}

bool HayLecturaPronominalQueLaAmplia(const char* forma, const TColeccion* lecturas) {
  if (forma == nullptr || lecturas == nullptr) return false;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr || l->EsPronominal == 0) continue;
    const char* otra = TextoDe(l->FormaEspanola);
    if (!Igual(otra, forma) && EsPrefijoPorPalabras(forma, otra)) return true;
  }
  return false;
}

bool PuedeSerVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                              TNodoEsp* nodoSujeto, uint8_t clase, uint8_t& persona, uint8_t& marca,
                              bool subjuntivoPermitido, bool restriccionRequerida, int32_t tipoDeClausula,
                              bool subjuntivoRequerido, int32_t tiempo, bool ignorarSujeto) {
  if (e == nullptr) return false;
  e->LecturaSeleccionada = kNinguna;
  // The subject is summed up once the word has a reading to weigh, or before
  // the veto may run: it only reads.
  TResumenDeSujeto sujeto;
  bool resumido = false;
  auto resumir = [&] {
    if (resumido) return;
    sujeto = ResumirSujeto(e, nodoSujeto, ignorarSujeto, true);
    resumido = true;
  };
  bool decidida = false;
  const TCandidatas candidatas = LecturasAJuzgar(contexto, e, p, decidida, resumir);
  if (candidatas.empty()) return false;
  resumir();
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  auto salida = [&](const TLecturaEsp& l) {
    persona = sujeto.Hay ? sujeto.Persona : l.Persona;
    marca = l.MarcaDeVerbo != 0 ? 1 : 0;
  };
  if (decidida) {
    if (candidatas.empty()) return false;
    const int32_t r = candidatas.front();
    const TLecturaEsp& l = *LecturaDePalabra(e, p, r);
    const uint8_t t = l.TiempoVerbal;
    if (!PasaClase(contexto, e, p, r, l, clase, true, tipoDeClausula)) return false;
    if ((tiempo != -1 && t != tiempo) || t == 0 || t > 19) return false;
    if (t < 10 && EsSubjuntivo(t) && !subjuntivoPermitido) return false;
    if (subjuntivoRequerido && !EsSubjuntivo(t)) return false;
    if (sujeto.Hay && (!AdmiteSujeto(l) || !Concuerda(l, sujeto.Persona, sujeto.Tipo))) return false;
    e->LecturaSeleccionada = static_cast<uint8_t>(r);
    salida(l);
    return true;
  }
  bool hay = false;
  bool restriccionElegida = false;
  for (int32_t r : candidatas) {
    const TLecturaEsp& l = *LecturaDePalabra(e, p, r);
    if (tiempo == 9 && HayLecturaPronominalQueLaAmplia(TextoDe(l.FormaEspanola), lecturas)) continue;
    // The tense and the agreement only read the reading: they go before the
    // kind, whose que-clause test looks through word lists.
    if (!PasaTiempo(l.TiempoVerbal, tiempo, subjuntivoPermitido, subjuntivoRequerido)) continue;
    if (sujeto.Hay && (!AdmiteSujeto(l) || !Concuerda(l, sujeto.Persona, sujeto.Tipo))) continue;
    if (!PasaClase(contexto, e, p, r, l, clase, false, tipoDeClausula)) continue;
    const bool restriccion = tipoDeClausula == 10 ? EsVerboTerceraPersonaConCliticoSimple(e, p, r)
                                                  : CumpleSujeto(l, sujeto.Tipo);
    if (restriccionRequerida && !restriccion && !(clase == 5 && VerboAdmiteInfinitivoConSe(e, p, r)))
      continue;
    hay = true;
    const uint8_t s = e->LecturaSeleccionada;
    bool tomar = s == kNinguna;
    if (!tomar) {
      const TLecturaEsp& sel = *LecturaDePalabra(e, p, s);
      TContextoDePreferencia x;
      x.TiempoPedido = tiempo;
      x.TipoDeClausula = tipoDeClausula;
      x.TipoDeSujeto = sujeto.Tipo;
      x.CampoDeSujeto = sujeto.Campo;
      tomar = (restriccion && !restriccionElegida) || CedeLecturaDeClase5(sel, l) ||
              (sujeto.Hay && EsSubjuntivo(sel.TiempoVerbal) && sel.Persona != sujeto.Persona &&
               l.Persona == sujeto.Persona) ||
              PreferirLecturaVerbal(e, p, r, s, x);
    }
    if (tomar) {
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
      restriccionElegida = restriccion;
      salida(l);
    }
  }
  return hay;
}

bool BuscarVerboConcordanteEspanol(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t posicion,
                                   int32_t& encontrada, TNodoEsp* nodoSujeto, uint8_t clase, uint8_t& persona,
                                   uint8_t& marca, bool subjuntivoPermitido, bool restriccionRequerida,
                                   int32_t tipoDeClausula, bool subjuntivoRequerido, int32_t tiempo) {
  encontrada = -1;
  for (int32_t p = posicion; LecturasDePalabra(e, p) != nullptr; ++p) {
    if (PuedeSerVerboConcordante(contexto, e, p, nodoSujeto, clase, persona, marca, subjuntivoPermitido,
                                 restriccionRequerida, tipoDeClausula, subjuntivoRequerido, tiempo, false)) {
      encontrada = p;
      return true;
    }
    if (!PuedeSerAdverbioDeModo(contexto, e, p)) return false;
  }
  return false;
}

bool ElegirVerboConcordante(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                            const TPeticionDeVerbo& q, uint8_t& persona, uint8_t& marca) {
  if (e == nullptr) return false;
  e->LecturaSeleccionada = kNinguna;
  const TResumenDeSujeto sujeto = ResumirSujeto(e, q.Sujeto, false, false);
  const uint8_t tipoDeObjeto = q.Objeto == nullptr ? 0 : ObtenerTipoSemanticoDeNodo(q.Objeto);
  const int32_t campoDeObjeto = q.Objeto == nullptr ? 0 : ObtenerCampoTematicoDeNodo(q.Objeto);
  const bool subjuntivo = q.SubjuntivoPermitido || EsTipoDeClausulaConSujetoInicial(q.TipoDeClausula);
  bool decidida = false;
  const TCandidatas candidatas = LecturasAJuzgar(contexto, e, p, decidida);
  auto pasa = [&](int32_t r, const TLecturaEsp& l) {
    const uint8_t sub = l.Subcategoria;
    bool clase = true;
    switch (q.ClaseDeSubcategoria) {
      case 1: clase = Entre(sub, 1, 7); break;
      case 2: clase = sub > 7 || sub == 5; break;
      case 3: clase = sub == 6 || TextoEsEstarOLucir(l.FormaEspanola); break;
      case 4: clase = Entre(sub, 1, 7) || EsVerboQueRigeClausulaQue(contexto, e, p, r); break;
      default: break;
    }
    if (!clase) return false;
    if (q.Multipalabra && ObtenerLongitudDeExpresionOCero(e, p, r) < 1) return false;
    const uint8_t t = l.TiempoVerbal;
    if ((q.Tiempo != -1 && t != q.Tiempo) || t > 19) return false;
    if (t == 9 && q.Tiempo != 9) return false;
    // An infinitive only for an undecided word asked for one.
    if (t == 0 && (decidida || q.Tiempo != 0)) return false;
    if (t <= 9 && EsSubjuntivo(t) && !subjuntivo) return false;
    return !q.SubjuntivoRequerido || EsSubjuntivo(t);
  };
  auto salida = [&](const TLecturaEsp& l) {
    persona = sujeto.Persona != 0 ? sujeto.Persona : l.Persona;
    marca = l.MarcaDeVerbo != 0 ? 1 : 0;
  };
  bool elegidaCumpleAmbas = false;
  bool hay = false;
  for (int32_t r : candidatas) {
    const TLecturaEsp& l = *LecturaDePalabra(e, p, r);
    if (!pasa(r, l)) continue;
    if (sujeto.Persona != 0 && (!AdmiteSujeto(l) || !Concuerda(l, sujeto.Persona, sujeto.Tipo))) continue;
    const bool cumpleSujeto = CumpleSujeto(l, sujeto.Tipo);
    const bool cumpleObjeto = TipoSemanticoCumpleRestriccion(tipoDeObjeto, l.Genero);
    if (decidida) {
      if ((q.ModoDeSujeto != 0 && !cumpleSujeto) || (q.ModoDeObjeto != 0 && !cumpleObjeto)) return false;
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
      salida(l);
      return true;
    }
    if ((q.ModoDeSujeto == 1 && !cumpleSujeto) || (q.ModoDeObjeto == 1 && !cumpleObjeto)) continue;
    hay = true;
    salida(l);
    const bool ambas = cumpleSujeto && cumpleObjeto;
    const uint8_t s = e->LecturaSeleccionada;
    bool tomar = s == kNinguna;
    if (!tomar && ambas && !elegidaCumpleAmbas) {
      tomar = true;
    } else if (!tomar && (ambas || !elegidaCumpleAmbas)) {
      const TLecturaEsp& sel = *LecturaDePalabra(e, p, s);
      TContextoDePreferencia x;
      x.SegundoRasgo = true;
      x.TiempoPedido = q.Tiempo;
      x.TipoDeClausula = q.TipoDeClausula;
      x.CampoDeObjeto = campoDeObjeto;
      x.CampoDeSujeto = sujeto.Campo;
      x.TipoDeSujeto = sujeto.Tipo;
      tomar = CedeLecturaDeClase5(sel, l) || PreferirLecturaVerbal(e, p, r, s, x);
    }
    if (tomar) {
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
      elegidaCumpleAmbas = ambas;
    }
  }
  return hay;
}

bool EsVerboDeOpinionConQue(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return false;
  const char* espanol = TextoDe(l->FormaEspanola);
  const char* ingles = TextoDe(l->FormaInglesa);
  if ((Igual(espanol, "esperar") && Igual(ingles, "hope")) ||
      (Igual(espanol, "decir") && (Igual(ingles, "say") || (Igual(ingles, "tell") && l->Clitico1 != 0))) ||
      (Igual(espanol, "pensar") && Igual(ingles, "think"))) {
    return true;
  }
  const std::size_t n = std::strlen(espanol);
  if (n >= 4 && Igual(espanol + n - 4, " que")) return true;
  return l->LongitudDeExpresion > 0 &&
         TerminaEnSustantivoDeClase3(contexto, e, p, l->ValorEntero, l->LongitudDeExpresion);
}

bool LecturaVerbalCumpleTipo(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t persona,
                             uint8_t tipoDeSujeto, uint8_t tipoDeObjeto, bool transitivo, int32_t tipoDeClausula) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return false;
  if (transitivo) {
    if (!Entre(l->Subcategoria, 1, 7) || !Concuerda(*l, persona, tipoDeSujeto)) return false;
    if (tipoDeSujeto != 0) {
      const bool sujeto = tipoDeClausula == 10 ? EsVerboTerceraPersonaConCliticoSimple(e, p, r)
                                               : CumpleSujeto(*l, tipoDeSujeto);
      if (!sujeto) return false;
    }
    return TipoSemanticoCumpleRestriccion(tipoDeObjeto, l->Genero);
  }
  if (!(l->Subcategoria > 7 || l->Subcategoria == 5) || !Concuerda(*l, persona, tipoDeSujeto)) return false;
  return tipoDeSujeto == 0 || CumpleSujeto(*l, tipoDeSujeto);
}

bool PuedeSerVerboConPersonaYRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                         int32_t& lectura, uint8_t persona, uint8_t tipoDeSujeto) {
  lectura = kNinguna;
  if (e == nullptr) return false;
  e->LecturaSeleccionada = kNinguna;
  bool decidida = false;
  for (int32_t r : LecturasAJuzgar(contexto, e, p, decidida)) {
    const TLecturaEsp& l = *LecturaDePalabra(e, p, r);
    if (Concuerda(l, persona, tipoDeSujeto) && CumpleSujeto(l, tipoDeSujeto)) {
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
      lectura = r;
      return true;
    }
  }
  return false;
}

namespace {

// The verb kinds 1-3 of the person-and-restriction tests: 1 subcategory
// 1-7, 2 above 7 or 5, 3 subcategory 6 or estar/lucir; other kinds pass here.
bool CumpleClaseDeVerbo(uint8_t sub, const TTira& forma, uint8_t clase) {
  switch (clase) {
    case 1: return Entre(sub, 1, 7);
    case 2: return sub > 7 || sub == 5;
    case 3: return sub == 6 || TextoEsEstarOLucir(forma);
    default: return true;
  }
}

}  // namespace

bool LecturaCumpleTipoPersonaYRestriccion(const TRegGlobalEsp* e, int32_t p, int32_t r, uint8_t persona,
                                          uint8_t tipoDeSujeto, uint8_t clase) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return false;
  const bool pasa =
      clase == 5 ? TieneIndicadorEspanolDeLectura(e, p, r, 5) ||
                       TextoTerminaEnPreposicionOQue(TextoDe(l->FormaEspanola))
                 : CumpleClaseDeVerbo(l->Subcategoria, l->FormaEspanola, clase);
  return pasa && Concuerda(*l, persona, tipoDeSujeto) && CumpleSujeto(*l, tipoDeSujeto);
}

namespace {

// The slot, when it is filled and belongs to a reading of the word.
const TExpresionCandidataEsp* RanuraDePalabra(const TRegGlobalEsp* e, int32_t palabra,
                                              int32_t ranura) {
  if (e == nullptr || ranura < 1 || ranura > e->NumeroDeExpresiones ||
      ranura > kMaxExpresionesCandidatas) {
    return nullptr;
  }
  const TExpresionCandidataEsp& c = e->Expresiones[ranura];
  return LecturaDePalabra(e, palabra, c.LecturaVerbal) != nullptr ? &c : nullptr;
}

bool RanuraAdmiteSujeto(const TExpresionCandidataEsp& c, uint8_t tipo) {
  return CumpleRestriccionDeSujeto(tipo, c.Rasgos[0], c.Genero, c.Subcategoria);
}

}  // namespace

bool RanuraCumpleTipoPersonaYRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                         int32_t longitud, uint8_t persona, uint8_t tipoDeSujeto,
                                         uint8_t clase, int32_t palabra, int32_t ranura,
                                         int32_t continuacion) {
  const TExpresionCandidataEsp* c = RanuraDePalabra(e, palabra, ranura);
  if (c == nullptr || c->Alcance != longitud) return false;
  const uint8_t sub = c->Subcategoria;
  bool pasa = CumpleClaseDeVerbo(sub, c->TextoEspanol, clase);
  if (clase == 4) {
    // The expression's own last word is the one that may be a noun of
    // feeling: its words after the verb stand from the continuation on, as
    // a reading's multi-word length counts them. The number byte is the
    // translation's number, as the reading's test reads it.
    pasa = TextoRigeClausulaQue(contexto, e, TextoDe(c->TextoEspanol), palabra, c->Persona,
                                c->SegundaClaseInglesa, continuacion, c->Palabras - 1);
  } else if (clase == 5) {
    pasa = c->IndicadoresEspanoles[5] != 1 && TextoTerminaEnPreposicionOQue(TextoDe(c->TextoEspanol));
  }
  if (!pasa) return false;
  if (persona != 0 &&
      !ConcuerdaPersonaConVerbo(persona, tipoDeSujeto, c->Persona, c->Pronominal != 0, c->Rasgos[1],
                                c->Tiempo, c->Clitico, sub)) {
    return false;
  }
  return RanuraAdmiteSujeto(*c, tipoDeSujeto);
}

bool RanuraCumpleRestriccion(const TRegGlobalEsp* e, uint8_t tipoSemantico, uint8_t clase,
                             int32_t palabra, int32_t ranura) {
  const TExpresionCandidataEsp* c = RanuraDePalabra(e, palabra, ranura);
  if (c == nullptr) return false;
  const uint8_t sub = c->Subcategoria;
  const bool tipoDeVerbo = clase == 0 || (clase == 1 && sub < 8) || (clase == 2 && (sub > 7 || sub == 5));
  return tipoDeVerbo && CumpleRestriccionDeSujeto(tipoSemantico, c->Genero, c->Genero, sub);
}

}  // namespace parlino
