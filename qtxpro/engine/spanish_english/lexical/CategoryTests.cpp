#include "qtxpro/engine/spanish_english/lexical/CategoryTests.h"

#include <cstring>
#include <string>

#include "common/DLLList.h"
#include "common/RegistroPalabra.h"
#include "qtxpro/engine/core/DictionarySenses.h"
#include "qtxpro/engine/core/DictionaryWrappers.h"
#include "qtxpro/engine/core/SenseAccess.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NounGroupRecognizer.h"
#include "qtxpro/engine/spanish_english/parser/ParserPredicates.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/parser/WordClassTests.h"
#include "qtxpro/engine/spanish_english/transfer/VerbLists.h"

namespace parlino {
namespace {

constexpr uint8_t kPendiente = 250;
constexpr uint8_t kNinguna = 255;

bool EsAdjetivoParticipio(const TLecturaEsp& l) {
  return l.ParteDeOracion == PartOfSpeech::Adjective && l.TiempoVerbal == 20;
}

bool AbarcaMas(const TLecturaEsp& l) { return l.LongitudDeExpresion > 0; }

bool EsPuntuacion(const TLecturaEsp& l) {
  return std::strcmp(TextoDe(l.FormaEspanola), ",") == 0 || std::strcmp(TextoDe(l.FormaEspanola), "...") == 0;
}

// How a variant of the base test differs from it.
struct TVariante {
  bool ParticipioComoAdjetivo = true;  // 'L' accepts an adjective reading with tense 20
  bool ConPreferenciaDeExpresion = true;
  // Set for the subject-field variant: every candidate of an open word
  // competes and the one whose field fits `Campo` best is kept.
  bool PorCampo = false;
  int32_t Campo = 0;
};

// 'L' asks for a participle and 'M' for a gerund among the verb readings.
bool CumpleFormaVerbal(const TLecturaEsp& l, char letra0) {
  if (l.ParteDeOracion != PartOfSpeech::Verb) return true;
  if (letra0 == 'L') return l.TiempoVerbal == 20;
  if (letra0 == 'M') return l.TiempoVerbal == 21;
  return true;
}

// The reading's category is the one asked (the letter as given in `letra0`).
bool EsDeLaCategoria(const TLecturaEsp& l, char letra, char letra0, const TVariante& v) {
  if (l.ParteDeOracion + 'A' == letra) return CumpleFormaVerbal(l, letra0);
  return v.ParticipioComoAdjetivo && letra0 == 'L' && EsAdjetivoParticipio(l);
}

// Whether a candidate's subject field fits `campo` better than the current
// choice's: an exact match is never displaced, a match in the field's group
// only by an exact one, anything else by either.
bool CampoEncajaMejor(const TLecturaEsp& actual, const TLecturaEsp& candidata, int32_t campo) {
  const int32_t conActual = CompararCodigosPorGrupo(actual.CampoTematico, campo);
  const int32_t conCandidata = CompararCodigosPorGrupo(candidata.CampoTematico, campo);
  if (conActual == 0) return false;
  if (conActual == 1) return conCandidata == 0;
  return conCandidata == 0 || conCandidata == 1;
}

// The preference for expressions: when any reading is an expression (or a
// verb group), one-word readings are not taken. Inline with the rule below:
// the full tests weigh it at about every other ask that reaches them.
[[gnu::always_inline]] inline bool PreferenciaDeExpresion(const TColeccion* lecturas) {
  if (lecturas == nullptr || lecturas->Items == nullptr) return false;
  for (int32_t r = 0; r < lecturas->Count; ++r) {
    const auto* l = static_cast<const TLecturaEsp*>(lecturas->Items[r]);
    // Most readings are one word without the verb-form mark: that much is
    // checked here before the full test.
    if (l == nullptr || (l->MarcaDeVerbo == 0 && !AbarcaMas(*l))) continue;
    if (EsLecturaValidaParaExpresion(*l, true)) return true;
  }
  return false;
}

// The expression rule of a word, from its list of readings.
[[gnu::always_inline]] inline TReglaDeExpresion ReglaDeExpresionDeLecturas(
    const TColeccion* lecturas) {
  TReglaDeExpresion regla;
  const TLecturaEsp* primera = LecturaDeColeccion(lecturas, 0);
  regla.Deshecha = primera != nullptr && primera->ExpresionDeshecha != 0;
  regla.Preferencia = !regla.Deshecha && PreferenciaDeExpresion(lecturas);
  return regla;
}

bool VetadaPorContexto(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                       const TLecturaEsp& l);

// The context veto reaches only the readings of "parar" and "unir": any
// other first letter admits the reading without a comparison. Asked for
// every reading the category tests weigh, so kept inline here.
inline bool Admitida(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return true;
  const char inicial = TextoDe(l->FormaEspanola)[0];
  if (inicial != 'p' && inicial != 'P' && inicial != 'u' && inicial != 'U') return true;
  return !VetadaPorContexto(contexto, e, p, *l);
}

// The base test with an extra condition `cumple` on the candidate reading.
// Apart from the quick answer below, so that the quick answer sets up no
// frame for what this one calls.
template <typename F>
[[gnu::noinline]] bool ProbarCategoriaCompleta(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                               int32_t p, char letra0, const TVariante& v,
                                               const F& cumple) {
  if (e == nullptr) return false;
  const char letra = letra0 == 'L' || letra0 == 'M' ? 'J' : letra0;
  TColeccion* lecturas = LecturasDePalabra(e, p);
  if (lecturas == nullptr) {
    if (letra == 'N') {
      e->LecturaSeleccionada = 0;
      return true;
    }
    return false;
  }

  const char elegida = e->LetraElegida[p];
  const uint8_t r = e->LecturaElegida[p];
  const TLecturaEsp* elegidaLectura = LecturaDeColeccion(lecturas, r);
  const bool verboDeExpresion = letra == 'J' && elegida == 'J' && r != kPendiente &&
                                elegidaLectura != nullptr && AbarcaMas(*elegidaLectura);
  if (elegida != 'X' && !verboDeExpresion) {
    if (elegida != letra) {
      return v.ParticipioComoAdjetivo && letra0 == 'L' && elegida == 'A' &&
             PalabraPuedeSerCategoriaConTiempo(contexto, e, p, 'A', 20, 0, 0);
    }
    if (elegidaLectura != nullptr) {
      if (!CumpleFormaVerbal(*elegidaLectura, letra0)) return false;
      if (!Admitida(contexto, e, p, r)) return false;
      if (!cumple(*elegidaLectura)) return false;
      e->LecturaSeleccionada = r;
      return true;
    }
    if (r != kPendiente) return false;
  }

  // The expression rule is weighed at the first reading of the category,
  // before any context test runs: most asks find no reading of the letter
  // and never need it, and up to there nothing has touched the readings.
  TReglaDeExpresion regla;
  bool reglaLeida = !v.ConPreferenciaDeExpresion;
  int32_t mejor = -1;
  // The category test of EsDeLaCategoria, with its per-ask part taken once.
  const bool participioComoAdjetivo = v.ParticipioComoAdjetivo && letra0 == 'L';
  if (v.PorCampo) e->LecturaSeleccionada = kNinguna;
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr) continue;
    if (letra == ',') {
      if (!EsPuntuacion(*l)) continue;
    } else {
      if (l->ParteDeOracion + 'A' == letra) {
        if (!CumpleFormaVerbal(*l, letra0)) continue;
      } else if (!participioComoAdjetivo || !EsAdjetivoParticipio(*l)) {
        continue;
      }
      if (!reglaLeida) {
        regla = ReglaDeExpresionDeLecturas(lecturas);
        reglaLeida = true;
      }
      if (!Admitida(contexto, e, p, k)) continue;
      if (!cumple(*l)) continue;
      if (!LecturaPasaReglaDeExpresion(regla, *l)) continue;
    }
    if (v.PorCampo) {
      if (mejor == -1 || CampoEncajaMejor(*LecturaDeColeccion(lecturas, mejor), *l, v.Campo))
        mejor = k;
      continue;
    }
    e->LecturaSeleccionada = static_cast<uint8_t>(k);
    return true;
  }
  if (mejor == -1) return false;
  e->LecturaSeleccionada = static_cast<uint8_t>(mejor);
  return true;
}

// The category test, answering the commonest no without the full test. The
// subject-field variant clears the selection even when it answers no, so it
// always takes the full test.
template <typename F>
inline bool ProbarCategoria(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                            char letra0, const TVariante& v, const F& cumple) {
  if (e == nullptr) return false;
  if (!v.PorCampo) {
    const int32_t rapida = RespuestaRapidaDeCategoria(e, p, letra0);
    if (rapida >= 0) return rapida == 1;
  }
  return ProbarCategoriaCompleta(contexto, e, p, letra0, v, cumple);
}

bool DeTiempo(const TLecturaEsp& l, uint8_t tiempo, int32_t comparacion) {
  if (comparacion == 1) return l.TiempoVerbal > tiempo;
  if (comparacion == -1) return l.TiempoVerbal < tiempo;
  return l.TiempoVerbal == tiempo;
}

// The agreement of a noun group at a position, for the "unir" veto.
bool GrupoNominalEn(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                    TConcordanciaDeGrupo& grupo) {
  TArgumentosDeGrupoNominal prueba;
  prueba.SoloPrueba = true;
  TNodoEsp* nodo = nullptr;
  // The recognizer selects readings of the words it reads; the veto that
  // asks is part of a category test of another word, whose caller goes on
  // from the reading that test selected (an index into that word's readings).
  const uint8_t seleccionada = e->LecturaSeleccionada;
  const bool hallado = ReconocerGrupoNominal(contexto, e, p, prueba, nodo, grupo);
  e->LecturaSeleccionada = seleccionada;
  return hallado;
}

// Selects, among the readings of a word, by a predicate; `ultimo` keeps the
// last that passes.
template <typename F>
bool Elegir(TRegGlobalEsp* e, int32_t p, bool ultimo, F&& pasa) {
  if (e == nullptr) return false;
  e->LecturaSeleccionada = kNinguna;
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  bool hallada = false;
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr || !pasa(*l)) continue;
    e->LecturaSeleccionada = static_cast<uint8_t>(r);
    hallada = true;
    if (!ultimo) break;
  }
  return hallada;
}

bool EsConjuncionRelativa(const TLecturaEsp& l) {
  for (const char* forma : {"que", "quien", "a quien", "cual"}) {
    if (l.FormaEspanola.CompareTextAnyApostrophe(forma) == 0) return true;
  }
  return false;
}

// Walks the records of a dictionary search until `f` answers true.
template <typename F>
bool AlgunaEntrada(TArchivosDiccionario* contexto, uint8_t ingles, const char* texto,
                   uint8_t agregadasPrimero, F&& f) {
  if (contexto == nullptr || texto == nullptr) return false;
  TDLLList* lista = BuscarPalabraLista(contexto, ingles, texto, 0, 0, agregadasPrimero);
  bool hallada = false;
  for (int32_t k = 0; lista != nullptr && lista->RecordItems() && k < lista->Count() && !hallada;
       ++k) {
    TRegistroPalabra registro;
    if (lista->GetRecord(k, registro)) hallada = f(registro);
  }
  TerminarListaDeBusqueda(lista);
  return hallada;
}

}  // namespace

TReglaDeExpresion ReglaDeExpresionDePalabra(const TRegGlobalEsp* e, int32_t p) {
  return ReglaDeExpresionDeLecturas(LecturasDePalabra(e, p));
}

bool LecturaPasaReglaDeExpresion(const TReglaDeExpresion& regla, const TLecturaEsp& l) {
  if (regla.Preferencia && l.MarcaDeVerbo == 0 && !AbarcaMas(l)) return false;
  return !(regla.Deshecha && AbarcaMas(l));
}

bool EsPalabraIndecisa(const TRegGlobalEsp* e, int32_t p, char letra) {
  if (e == nullptr || p > kUltimaPalabra) return false;
  const char elegida = e->LetraElegida[p];
  if (elegida == 'X') return true;
  return e->LecturaElegida[p] == kPendiente && (letra == 0 || letra == elegida);
}

bool EsLecturaValidaParaExpresion(const TLecturaEsp& l, bool conMarcaVerbal) {
  const bool expresion = (conMarcaVerbal && l.MarcaDeVerbo != 0) || AbarcaMas(l);
  return expresion && l.ParteDeOracion != PartOfSpeech::Verb && !EsAdjetivoParticipio(l);
}

bool LecturaVetadaPorContexto(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                              const TLecturaEsp& lectura) {
  return VetadaPorContexto(contexto, e, p, lectura);
}

namespace {

// The veto for a reading of word p whose form starts with p or u.
bool VetadaPorContexto(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                       const TLecturaEsp& lectura) {
  const TLecturaEsp* l = &lectura;
  const char inicial = TextoDe(l->FormaEspanola)[0];
  if ((inicial == 'p' || inicial == 'P') &&
      l->FormaEspanola.CompareTextAnyApostrophe("parar") == 0 && EsPalabraIndecisa(e, p, 'J'))
    return true;
  if ((inicial != 'u' && inicial != 'U') || l->FormaEspanola.CompareTextAnyApostrophe("unir") != 0)
    return false;

  // "una casa": the verb "unir" does not stand before a noun group that its
  // written form agrees with, when the word can be an article.
  const uint8_t seleccionada = e->LecturaSeleccionada;
  const bool puedeSerArticulo = PalabraPuedeSerCategoria(contexto, e, p, 'I', 0);
  // A verb reading carries no written number or gender: the word as written
  // is read through its article reading.
  const TLecturaEsp* escrita = puedeSerArticulo ? LecturaDePalabra(e, p, e->LecturaSeleccionada) : nullptr;
  const bool siguienteDeterminante = PalabraPuedeSerCategoria(contexto, e, p + 1, 'I', 0) ||
                                     PuedeSerAdjetivoDeterminativo(contexto, e, p + 1);
  e->LecturaSeleccionada = seleccionada;
  if (escrita == nullptr || siguienteDeterminante) return false;
  TConcordanciaDeGrupo grupo;
  if (!GrupoNominalEn(contexto, e, p + 1, grupo)) return false;
  const bool escritoPlural = escrita->NumeroDeForma == 2;
  const bool escritoFemenino = escrita->GeneroDeForma == 2;
  const bool desacuerdo = (grupo.Persona == 3 && escritoPlural) ||
                          (grupo.Persona == 6 && escrita->NumeroDeForma == 1) ||
                          (!escritoFemenino && grupo.Genero == 2) ||
                          (escritoFemenino && grupo.Genero == 1);
  return !desacuerdo;
}

}  // namespace

bool PalabraPuedeSerCategoriaCompleta(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                      int32_t p, char letra, uint8_t subcategoria) {
  return ProbarCategoriaCompleta(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    return subcategoria == 0 || l.Subcategoria == subcategoria ||
           (subcategoria == 16 && TextoEsEstarOLucir(l.FormaEspanola));
  });
}

bool PalabraPuedeSerCategoriaConForma(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                      char letra, uint8_t subcategoria,
                                      std::initializer_list<const char*> formas) {
  if (!PalabraPuedeSerCategoria(contexto, e, p, letra, subcategoria)) return false;
  const TLecturaEsp* l = LecturaDePalabra(e, p, e->LecturaSeleccionada);
  if (l == nullptr) return false;
  for (const char* f : formas) {
    if (FormaEspanolaEs(*l, f)) return true;
  }
  return false;
}

bool PalabraPuedeSerCategoriaConTiempoCompleta(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                               int32_t p, char letra, uint8_t tiempo,
                                               int32_t comparacion, uint8_t clase) {
  TVariante v;
  v.ParticipioComoAdjetivo = false;
  return ProbarCategoriaCompleta(contexto, e, p, letra, v, [&](const TLecturaEsp& l) {
    if (!DeTiempo(l, tiempo, comparacion)) return false;
    switch (clase) {
      case 1: return l.Subcategoria <= 7;
      case 2: return l.Subcategoria <= 7 && l.Subcategoria != 5;
      case 3: return l.Subcategoria == 6;
      case 4: {
        const TColeccion* lecturas = LecturasDePalabra(e, p);
        for (int32_t k = 0; lecturas != nullptr && k < lecturas->Count; ++k) {
          if (LecturaDeColeccion(lecturas, k) == &l)
            return l.ParteDeOracion == PartOfSpeech::Verb && EsVerboQueRigeClausulaQue(contexto, e, p, k);
        }
        return false;
      }
      default: return true;
    }
  });
}

bool PalabraPuedeSerCategoriaConDatoDeTraduccion(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                                 int32_t p, char letra, uint8_t subcategoria,
                                                 uint8_t valor) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    return (subcategoria == 0 || l.Subcategoria == subcategoria) && l.ClaseDeTraduccion != valor;
  });
}

bool PalabraPuedeSerCategoriaConGenero(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                       int32_t p, char letra, uint8_t genero) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{},
                         [&](const TLecturaEsp& l) { return l.Genero == genero; });
}

bool PalabraPuedeSerCategoriaSinGenero(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                       int32_t p, char letra, uint8_t genero) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{},
                         [&](const TLecturaEsp& l) { return l.Genero != genero; });
}

bool PalabraPuedeSerCategoriaConIndicador(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                          int32_t p, char letra, int32_t n) {
  if (n < 1 || n > 8) return false;
  return ProbarCategoria(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    return l.IndicadoresEspanoles[static_cast<std::size_t>(n)] == 1;
  });
}

bool PalabraPuedeSerCategoriaConSegundoRasgo(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                             int32_t p, char letra, uint8_t valor) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{},
                         [&](const TLecturaEsp& l) { return valor == 0 || l.SegundoRasgo == valor; });
}

bool PalabraPuedeSerCategoriaConRestriccion(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                            int32_t p, char letra, int32_t tipoDeComplemento,
                                            int32_t tipoDeSujeto) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    const bool complemento = tipoDeComplemento == 0 || tipoDeComplemento == 5 ||
                             TipoSemanticoCumpleRestriccion(tipoDeComplemento, l.Genero);
    const uint8_t restriccionDeSujeto = l.Subcategoria > 7 ? l.Genero : l.PrimerRasgo;
    const bool sujeto = tipoDeSujeto == 0 || tipoDeSujeto == 5 ||
                        TipoSemanticoCumpleRestriccion(tipoDeSujeto, restriccionDeSujeto);
    return complemento && sujeto;
  });
}

bool PalabraPuedeSerCategoriaPorCampo(TArchivosDiccionario* contexto, TRegGlobalEsp* e, int32_t p,
                                      char letra, uint8_t genero, int32_t campo) {
  TVariante v;
  v.PorCampo = true;
  v.Campo = campo;
  return ProbarCategoria(contexto, e, p, letra, v, [&](const TLecturaEsp& l) {
    return genero == 255 || l.Genero == genero;
  });
}

bool PalabraPuedeSerCategoriaConRasgoDeSubcategoria(TArchivosDiccionario* contexto,
                                                    TRegGlobalEsp* e, int32_t p, char letra,
                                                    uint8_t valor) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    return valor == 255 || l.RasgoDeSubcategoria == valor;
  });
}

bool PalabraPuedeSerCategoriaSimpleConSubcategoriaEntre(TArchivosDiccionario* contexto,
                                                        TRegGlobalEsp* e, int32_t p, char letra,
                                                        uint8_t bajo, uint8_t alto) {
  TVariante v;
  v.ConPreferenciaDeExpresion = false;
  return ProbarCategoria(contexto, e, p, letra, v, [&](const TLecturaEsp& l) {
    return l.Subcategoria >= bajo && l.Subcategoria <= alto && !AbarcaMas(l);
  });
}

bool PalabraPuedeSerCategoriaConSubcategoriaEntreCompleta(TArchivosDiccionario* contexto,
                                                          TRegGlobalEsp* e, int32_t p, char letra,
                                                          uint8_t bajo, uint8_t alto) {
  return ProbarCategoriaCompleta(contexto, e, p, letra, TVariante{}, [&](const TLecturaEsp& l) {
    return l.Subcategoria >= bajo && l.Subcategoria <= alto;
  });
}

bool PalabraPuedeSerCategoriaConSubcategoriaMayorQue(TArchivosDiccionario* contexto,
                                                     TRegGlobalEsp* e, int32_t p, char letra,
                                                     uint8_t valor) {
  return ProbarCategoria(contexto, e, p, letra, TVariante{},
                         [&](const TLecturaEsp& l) { return l.Subcategoria > valor; });
}

namespace {

// The phrase-start tests: a decided word passes on its chosen letter and
// reading, an open word on its first reading of an accepted kind. `acepta`
// gets the letter (the chosen one, or the reading's own) and the reading.
template <typename F>
bool PuedeIniciar(TRegGlobalEsp* e, int32_t p, F&& acepta) {
  if (e == nullptr) return false;
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  if (lecturas == nullptr) return false;
  const char elegida = e->LetraElegida[p];
  const uint8_t r = e->LecturaElegida[p];
  const TLecturaEsp* elegidaLectura = LecturaDeColeccion(lecturas, r);
  // A chosen multi-word verb is looked at as an open word, as the base test
  // does, so that one of its single-word readings can start the phrase.
  const bool verboDeExpresion = elegida == 'J' && r != kPendiente && elegidaLectura != nullptr &&
                                AbarcaMas(*elegidaLectura);
  if (elegida != 'X' && !verboDeExpresion && r != kPendiente) {
    if (elegidaLectura == nullptr || !acepta(elegida, *elegidaLectura)) return false;
    e->LecturaSeleccionada = r;
    return true;
  }
  const bool preferencia = !EsExpresionDeshecha(e, p) && PreferenciaDeExpresion(lecturas);
  for (int32_t k = 0; k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr || !acepta(static_cast<char>(l->ParteDeOracion + 'A'), *l)) continue;
    if (preferencia && l->MarcaDeVerbo == 0 && !AbarcaMas(*l)) continue;
    e->LecturaSeleccionada = static_cast<uint8_t>(k);
    return true;
  }
  return false;
}

}  // namespace

bool PalabraPuedeIniciarConstituyente(TArchivosDiccionario* contexto, TRegGlobalEsp* e,
                                      int32_t p) {
  return PuedeIniciar(e, p, [&](char letra, const TLecturaEsp& l) {
    switch (letra) {
      case 'I': case 'A': case 'C': case 'H': case 'F': case 'J':
        return true;
      case 'B':
        return EsConjuncionRelativa(l);
      case 'G': {
        const uint8_t seleccionada = e->LecturaSeleccionada;
        const bool pronombre = PalabraPuedeSerCategoria(contexto, e, p + 1, 'F', 2);
        e->LecturaSeleccionada = seleccionada;
        return pronombre;
      }
      default:
        return false;
    }
  });
}

bool PalabraPuedeIniciarSintagmaNominal(TArchivosDiccionario*, TRegGlobalEsp* e, int32_t p) {
  return PuedeIniciar(e, p, [](char letra, const TLecturaEsp& l) {
    switch (letra) {
      case 'I': case 'A': case 'H':
        return true;
      case 'C':
        return l.Subcategoria == 8 || l.RasgoDeSubcategoria == 1;
      case 'J':
        return l.TiempoVerbal == 0;
      case 'B':
        return l.Subcategoria == 2 && EsConjuncionRelativa(l);
      default:
        return false;
    }
  });
}

bool ElegirPrimeraLecturaSimple(TRegGlobalEsp* e, int32_t p) {
  return Elegir(e, p, false, [](const TLecturaEsp& l) { return !AbarcaMas(l); });
}

bool ElegirLecturaDeExpresionMasLarga(TRegGlobalEsp* e, int32_t p) {
  if (e == nullptr) return false;
  e->LecturaSeleccionada = kNinguna;
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  int32_t mayor = 0;
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l == nullptr || !EsLecturaValidaParaExpresion(*l, false)) continue;
    if (l->LongitudDeExpresion > mayor) {
      mayor = l->LongitudDeExpresion;
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
    }
  }
  return mayor > 0;
}

bool ElegirLecturaVerboPronominal(TRegGlobalEsp* e, int32_t p) {
  if (e == nullptr) return false;
  const TColeccion* lecturas = LecturasDePalabra(e, p);
  for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
    if (l != nullptr && l->ParteDeOracion == PartOfSpeech::Verb && l->EsPronominal != 0) {
      e->LecturaSeleccionada = static_cast<uint8_t>(r);
      return true;
    }
  }
  return false;
}

bool ElegirLecturaVerboPronominalDe(TRegGlobalEsp* e, int32_t p, const char* texto) {
  const std::string buscado = std::string(texto == nullptr ? "" : texto) + "se";
  return Elegir(e, p, false, [&](const TLecturaEsp& l) {
    return l.ParteDeOracion == PartOfSpeech::Verb &&
           CompararConApostrofos(TextoDe(l.FormaEspanola), buscado.c_str()) == 0;
  });
}

bool ElegirLecturaVerboRasgoMayorQue7(TRegGlobalEsp* e, int32_t p) {
  return Elegir(e, p, true, [](const TLecturaEsp& l) {
    return l.ParteDeOracion == PartOfSpeech::Verb && !AbarcaMas(l) && l.SegundoRasgo > 7;
  });
}

bool ElegirLecturaPorFormaInglesa(TRegGlobalEsp* e, int32_t p, char letra, const char* texto) {
  return Elegir(e, p, true, [&](const TLecturaEsp& l) {
    return l.ParteDeOracion + 'A' == letra &&
           l.FormaInglesa.CompareTextAnyApostrophe(texto == nullptr ? "" : texto) == 0;
  });
}

bool EsLecturaSinIndicador8NiSe(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  if (l == nullptr) return true;
  return l->IndicadoresEspanoles[8] != 1 && l->SePronominal == 0;
}

bool EsExpresionConQue(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const TLecturaEsp* l = LecturaDePalabra(e, p, r);
  return l != nullptr && AbarcaMas(*l) && TerminaFormaEspanolaDeLecturaEn(e, p, r, 4, " que");
}

bool EsConLoQueOALoQue(const TRegGlobalEsp* e, int32_t p, int32_t r) {
  const auto lectura = static_cast<uint8_t>(r);
  if (r < 0 || r > 255) return false;
  return LecturaTieneFormaEspanola(e, p, lectura, "con lo que") ||
         LecturaTieneFormaEspanola(e, p, lectura, "a lo que");
}

bool ExistePalabraEspanolaConCategoria(TArchivosDiccionario* contexto, const char* texto,
                                       char letra, uint8_t subcategoria) {
  return AlgunaEntrada(contexto, 0, texto, 0, [&](const TRegistroPalabra& w) {
    return w.ParteDeLaOracion + 'A' == letra && (subcategoria == 255 || w.Subcategoria == subcategoria);
  });
}

bool ExistePalabraConCategoria(TArchivosDiccionario* contexto, const char* texto, char letra,
                               uint8_t agregadasPrimero, uint8_t subcategoria) {
  return AlgunaEntrada(contexto, 1, texto, agregadasPrimero, [&](const TRegistroPalabra& w) {
    if (w.ParteDeLaOracion + 'A' != letra) return false;
    if (subcategoria == 255) return true;
    TRegistroPalabra traduccion;
    return SacarPrimeraTraduccionDeEntradaInglesa(contexto, w.Posicion, w.ParteDeLaOracion,
                                                  traduccion, 1, agregadasPrimero) &&
           traduccion.Subcategoria == subcategoria;
  });
}

bool EsDeterminanteEnDiccionario(TArchivosDiccionario* contexto, const char* texto,
                                 uint8_t& articulo, uint8_t& sustantivo) {
  bool determinante = false;
  AlgunaEntrada(contexto, 1, texto, 0, [&](const TRegistroPalabra& w) {
    if (w.ParteDeLaOracion == PartOfSpeech::Article) {
      articulo = 1;
      determinante = true;
    } else if (w.ParteDeLaOracion == PartOfSpeech::Noun) {
      sustantivo = 1;
    } else if (w.ParteDeLaOracion == PartOfSpeech::Adjective) {
      TRegistroPalabra traduccion;
      if (SacarPrimeraTraduccionDeEntradaInglesa(contexto, w.Posicion, w.ParteDeLaOracion,
                                                 traduccion, 1, 0) &&
          ((traduccion.Subcategoria >= 2 && traduccion.Subcategoria <= 7) ||
           traduccion.Subcategoria == 10)) {
        determinante = true;
      }
    }
    return false;
  });
  return determinante;
}

int32_t BuscarLecturaMasLarga(TRegGlobalEsp* e, int32_t p, char letra, int32_t& lectura) {
  lectura = -1;
  TColeccion* lecturas = e != nullptr ? LecturasDePalabra(e, p) : nullptr;
  int32_t mayor = 0;
  for (int32_t k = 0; lecturas != nullptr && k < lecturas->Count; ++k) {
    const TLecturaEsp* l = LecturaDeColeccion(lecturas, k);
    if (l == nullptr || !EsDeLaCategoria(*l, letra == 'L' || letra == 'M' ? 'J' : letra, letra, TVariante{}))
      continue;
    const int32_t extension = ObtenerLongitudDeExpresion(e, p, k);
    if (lectura < 0 || extension > mayor) {
      mayor = extension;
      lectura = k;
    }
  }
  return mayor;
}

}  // namespace parlino
