/*
 * Searches, ranks and prunes the list of candidate expressions kept in the sentence state, which
 * is counted from 1. The searches look at candidates of exactly the given length and leave the
 * output number alone when none fits. Removals go through QuitarExpresionCandidata, which closes
 * the gap, and the discarding functions then update the working length in
 * ValorExpresionesCandidatas. ReducirExpresionCandidata moves on to the next shorter length
 * without removing anything. Because a removal renumbers the later candidates, a number found
 * earlier must be searched for again afterwards.
 */
#include "qtxpro/engine/english_spanish/phrases/CandidateVerbExpressions.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/parse/VerbRules.h"
#include "qtxpro/engine/english_spanish/phrases/VerbExpressions.h"

namespace parlino {
namespace {

constexpr int32_t kDiagnosticoTipoDesconocido = 7;

// Subcategory 5 belongs to both groups: with the flag set the group is 0 to 7, without it 5 and
// everything from 8 up. So 3 is only in the first and 9 only in the second.
bool EnGrupo(uint8_t subcategoria, uint8_t objectFlag) {
  return objectFlag != 0 ? subcategoria < 8 : (subcategoria > 7 || subcategoria == 5);
}

// The first candidate of length L that passes the test.
template <typename F>
bool Primera(TRegGlobalIng* e, int32_t l, int32_t& numero, F&& prueba) {
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    const TExpresionCandidata& x = e->ExpresionesCandidatas[n];
    if (x.Longitud == l && prueba(x)) {
      numero = n;
      return true;
    }
  }
  return false;
}

// Removes the candidates of length L that pass the test; the one that moves
// into a freed place is tested next. True when one was removed.
template <typename F>
bool QuitarSi(TRegGlobalIng* e, int32_t l, F&& prueba) {
  bool quitada = false;
  // The index stands still after a removal, since candidate n + 1 has moved into n and stepping on
  // would skip it. The count is read again in each round because it shrinks.
  for (int32_t n = 1; n <= e->NumeroDeExpresiones;) {
    const TExpresionCandidata& x = e->ExpresionesCandidatas[n];
    if (x.Longitud == l && prueba(x)) {
      QuitarExpresionCandidata(e, n);
      quitada = true;
    } else {
      ++n;
    }
  }
  return quitada;
}

// The working length after a removal: the longest candidate left not above L.
void LongitudRestante(TRegGlobalIng* e, int32_t l) {
  // Stays 0 when no candidate of length l or less is left, even if longer ones remain in the list.
  int32_t mayor = 0;
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    const int32_t largo = e->ExpresionesCandidatas[n].Longitud;
    if (largo <= l && largo > mayor) mayor = largo;
  }
  e->ValorExpresionesCandidatas = mayor;
}

// Touches the length only when the list is empty; otherwise it keeps its value, unlike in
// LongitudTrasDescartar.
void VaciadaSinLongitud(TRegGlobalIng* e) {
  if (e->NumeroDeExpresiones == 0) e->ValorExpresionesCandidatas = 0;
}

// Picks the first candidate of length l whose demand fits the complement class. When both passes
// run, the whole list is tried strictly first, so a strict match further down beats a lenient one
// higher up.
template <typename F>
bool Elegir(TRegGlobalIng* e, int32_t l, int32_t clase, uint8_t objectFlag, int32_t singlePass,
            int32_t& valor, F&& ademas) {
  const int32_t k = clase == 0 || clase == 5 ? 255 : clase;
  // Sensibilidad above 2 starts with the strict pass, otherwise only pass 2 runs. With singlePass
  // the first pass that runs is also the last: at Sensibilidad 3 the strict one, at 2 the lenient
  // one.
  for (int32_t pasada = e->Sensibilidad > 2 ? 1 : 2; pasada <= 2; ++pasada) {
    const bool hallada = Primera(e, l, valor, [&](const TExpresionCandidata& x) {
      if (!ademas(x)) return false;
      const uint8_t sub = x.SubcategoriaTraduccion;
      // The pass is the role the class is tested in: 1 strict, 2 lenient.
      const auto acepta = [&](uint8_t demanda) {
        return EsClaseDeComplementoCompatible(e, k, demanda, pasada, 0);
      };
      // Subcategory 5 can serve either side, and its demand lies in a different field each time:
      // RestriccionDeComplemento when objectFlag is set, Atributo1 when it is not.
      if (objectFlag != 0) return sub < 8 && acepta(x.RestriccionDeComplemento);
      return (sub > 7 && acepta(x.RestriccionDeComplemento)) || (sub == 5 && acepta(x.Atributo1));
    });
    if (hallada) return true;
    if (singlePass != 0) return false;
  }
  return false;
}

bool SinRestriccion(const TExpresionCandidata&) { return true; }

// After a removal: no length when the list is empty, else the longest left not above L.
void LongitudTrasDescartar(TRegGlobalIng* e, int32_t l) {
  if (e->NumeroDeExpresiones == 0) {
    e->ValorExpresionesCandidatas = 0;
  } else {
    LongitudRestante(e, l);
  }
}

// Removes the candidates of length l with the given construction, with three exceptions: attribute
// 14 when salvoAtributo14 is set, subcategory 5 in construction 2 unless alsoSub5 is set, and "get
// to" in construction 1 when keepGet is set.
void Descartar(TRegGlobalIng* e, int32_t tipo, int32_t l, int32_t keepGet, int32_t alsoSub5,
               bool salvoAtributo14) {
  QuitarSi(e, l, [&](const TExpresionCandidata& x) {
    if (x.TipoDeConstruccion != tipo) return false;
    if (salvoAtributo14 && x.Atributo2 == 14) return false;
    if (tipo == 2 && x.SubcategoriaTraduccion == 5 && alsoSub5 == 0) return false;
    if (tipo == 1 && keepGet != 0 && x.TextoIngles.CompareTextAnyApostrophe("get to") == 0) {
      return false;
    }
    return true;
  });
  LongitudTrasDescartar(e, l);
}

}  // namespace

bool BuscarExpresionPorTraduccion(TRegGlobalIng* e, int32_t l, const char* texto,
                                  int32_t& numero) {
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    return x.TextoEspanol.CompareTextAnyApostrophe(texto) == 0;
  });
}

bool BuscarExpresionPorSubcategoria(TRegGlobalIng* e, int32_t l, int32_t codigo, int32_t& numero) {
  return Primera(e, l, numero,
                 [&](const TExpresionCandidata& x) { return x.SubcategoriaTraduccion == codigo; });
}

bool BuscarExpresionPorRestriccion(TRegGlobalIng* e, int32_t l, int32_t codigo, int32_t& numero) {
  return Primera(e, l, numero,
                 [&](const TExpresionCandidata& x) { return x.RestriccionDeComplemento == codigo; });
}

bool BuscarExpresionPorConstruccion(TRegGlobalIng* e, int32_t l, int32_t tipo, int32_t& numero) {
  return Primera(e, l, numero,
                 [&](const TExpresionCandidata& x) { return x.TipoDeConstruccion == tipo; });
}

bool BuscarExpresionPorConstruccionYGrupo(TRegGlobalIng* e, int32_t l, int32_t tipo,
                                          uint8_t objectFlag, int32_t& numero) {
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    return x.TipoDeConstruccion == tipo && EnGrupo(x.SubcategoriaTraduccion, objectFlag);
  });
}

bool BuscarExpresionCandidata(TRegGlobalIng* e, int32_t l, int32_t valor, int32_t& numero) {
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) { return x.Atributo2 == valor; });
}

bool BuscarExpresionConMarca(TRegGlobalIng* e, int32_t l, int32_t k, int32_t& numero) {
  // The indicators are read from 1 to 8; any other k finds nothing instead of indexing outside
  // that range.
  if (k < 1 || k > 8) return false;
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    return x.IndicadoresDeEntrada[static_cast<std::size_t>(k)] == 1;
  });
}

bool BuscarExpresionConPreposicion(TRegGlobalIng* e, int32_t l, uint8_t objectFlag,
                                   int32_t& numero) {
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    return EnGrupo(x.SubcategoriaTraduccion, objectFlag) && TerminaEnPreposicion(x.TextoEspanol);
  });
}

bool BuscarExpresionAcabadaEnPreposicion(TRegGlobalIng* e, int32_t l, int32_t& numero) {
  return Primera(e, l, numero,
                 [&](const TExpresionCandidata& x) { return TerminaEnPreposicion(x.TextoEspanol); });
}

// Finds a translation of more than one word that ends in neither a preposition nor "que"; a
// one-word translation does not qualify.
bool BuscarExpresionConComplementoPropio(TRegGlobalIng* e, int32_t l, int32_t& numero) {
  return Primera(e, l, numero, [](const TExpresionCandidata& x) {
    return ContarPalabras(x.TextoEspanol.Data, 0) > 1 && !TerminaEnPreposicion(x.TextoEspanol) &&
           !TerminaEnQue(x.TextoEspanol);
  });
}

bool BuscarCopulaAcabadaEnPreposicion(TRegGlobalIng* e, int32_t l, int32_t& numero) {
  return Primera(e, l, numero, [](const TExpresionCandidata& x) {
    return x.Atributo2 == 14 && x.SubcategoriaTraduccion == 6 &&
           TerminaEnPreposicion(x.TextoEspanol);
  });
}

bool BuscarExpresionSinPreposicion(TRegGlobalIng* e, int32_t l, int32_t tipo, int32_t& numero) {
  if (tipo != 1 && tipo != 2) return false;
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    if (TerminaEnPreposicion(x.TextoEspanol)) return false;
    const uint8_t s = x.SubcategoriaTraduccion;
    // The same subcategories as in BuscarExpresionPorSubcategoriaPreferida, but here the first
    // match in list order wins, whatever its code.
    if (tipo == 1) return s == 1 || s == 2 || s == 5;
    return (s >= 8 && s <= 11) || s == 5 || s == 3;
  });
}

bool BuscarExpresionDeOtraConstruccion(TRegGlobalIng* e, int32_t l, int32_t tipoExcluido,
                                       uint8_t flag, int32_t& numero) {
  return Primera(e, l, numero, [&](const TExpresionCandidata& x) {
    if (x.TipoDeConstruccion == tipoExcluido) return false;
    // The border here lies between 5 and 6, not between 7 and 8 as in EnGrupo, and no subcategory
    // falls on both sides.
    return flag != 0 ? x.SubcategoriaTraduccion < 6 : x.SubcategoriaTraduccion > 5;
  });
}

bool BuscarExpresionPorSubcategoriaPreferida(TRegGlobalIng* e, int32_t l, int32_t tipo,
                                             int32_t& numero) {
  static constexpr int32_t kTipo1[] = {1, 2, 5};
  static constexpr int32_t kTipo2[] = {11, 10, 9, 8, 5, 3};
  std::span<const int32_t> orden;
  if (tipo == 1) {
    orden = kTipo1;
  } else if (tipo == 2) {
    orden = kTipo2;
  } else {
    e->CodigoDeDiagnostico = kDiagnosticoTipoDesconocido;
    return false;
  }
  // The order of the codes outranks the order of the list: for type 2 a candidate with subcategory
  // 11 is taken even when one with 8 stands before it.
  for (int32_t codigo : orden) {
    if (BuscarExpresionPorSubcategoria(e, l, codigo, numero)) return true;
  }
  return false;
}

bool ElegirExpresionCandidata(TRegGlobalIng* e, int32_t l, int32_t complementClass,
                              uint8_t objectFlag, int32_t singlePass, int32_t& valor) {
  return Elegir(e, l, complementClass, objectFlag, singlePass, valor, SinRestriccion);
}

bool ElegirExpresionCandidataConAtributo(TRegGlobalIng* e, int32_t l, int32_t complementClass,
                                         int32_t atributo, uint8_t objectFlag,
                                         int32_t singlePass, int32_t& valor) {
  return Elegir(e, l, complementClass, objectFlag, singlePass, valor,
                [&](const TExpresionCandidata& x) { return x.Atributo2 == atributo; });
}

bool ElegirExpresionCandidataConPreposicion(TRegGlobalIng* e, int32_t l, int32_t complementClass,
                                            uint8_t objectFlag, int32_t& valor) {
  return Elegir(e, l, complementClass, objectFlag, 0, valor, [](const TExpresionCandidata& x) {
    return TerminaEnPreposicion(x.TextoEspanol);
  });
}

void DescartarExpresionesCandidatas(TRegGlobalIng* e, int32_t tipo, int32_t l, int32_t keepGet,
                                    int32_t alsoSubcategory5) {
  Descartar(e, tipo, l, keepGet, alsoSubcategory5, false);
}

bool TerminaEnParticula(const char* textoIngles) {
  // The particles phrasal verbs split from their verb.
  static constexpr std::string_view kParticulas[] = {
      "up", "down", "off", "out", "away", "back", "over", "on", "in", "around", "along", "apart",
      "aside", "through"};
  if (textoIngles == nullptr) return false;
  const std::string_view texto(textoIngles);
  const std::size_t espacio = texto.find_last_of(' ');
  // A text without a space has no verb to split a particle from, so "up" alone gives false while
  // "give up" gives true. The comparison is exact, so a capital letter does not match.
  if (espacio == std::string_view::npos) return false;
  const std::string_view ultima = texto.substr(espacio + 1);
  return std::find(std::begin(kParticulas), std::end(kParticulas), ultima) !=
         std::end(kParticulas);
}

void DescartarExpresionesConInfinitivoTrasVerbo(TRegGlobalIng* e, int32_t l) {
  // Construction 1 goes unless its English text ends in a particle: "give up" would stay, while
  // "get to" would go, as there is no keepGet exception here.
  QuitarSi(e, l, [](const TExpresionCandidata& x) {
    return x.TipoDeConstruccion == 1 && !TerminaEnParticula(x.TextoIngles.Data);
  });
  LongitudTrasDescartar(e, l);
}

void DescartarExpresionesCandidatasSalvoAtributo14(TRegGlobalIng* e, int32_t tipo, int32_t l,
                                                   int32_t keepGet, int32_t alsoSubcategory5) {
  Descartar(e, tipo, l, keepGet, alsoSubcategory5, true);
}

void DescartarExpresionesPorGrupo(TRegGlobalIng* e, int32_t l, uint8_t objectFlag) {
  QuitarSi(e, l, [&](const TExpresionCandidata& x) {
    return EnGrupo(x.SubcategoriaTraduccion, objectFlag);
  });
  VaciadaSinLongitud(e);
}

void DescartarExpresionesDeAtributo14(TRegGlobalIng* e, int32_t l) {
  QuitarSi(e, l, [](const TExpresionCandidata& x) { return x.Atributo2 == 14; });
  VaciadaSinLongitud(e);
}

void DescartarExpresionesDeConstruccion2(TRegGlobalIng* e, int32_t l) {
  QuitarSi(e, l, [](const TExpresionCandidata& x) { return x.TipoDeConstruccion == 2; });
  VaciadaSinLongitud(e);
}

// True only when a candidate above subcategory 6 was removed; an empty list answers false with
// length 0. Otherwise the working length is recomputed even if nothing was removed, and may drop
// below l.
bool DescartarExpresionesDeSubcategoriaMayor(TRegGlobalIng* e, int32_t l) {
  if (e->NumeroDeExpresiones <= 0) {
    e->ValorExpresionesCandidatas = 0;
    return false;
  }
  const bool quitada =
      QuitarSi(e, l, [](const TExpresionCandidata& x) { return x.SubcategoriaTraduccion > 6; });
  LongitudRestante(e, l);
  return quitada;
}

void QuitarExpresionCandidata(TRegGlobalIng* e, int32_t n) {
  if (n < 1 || n > e->NumeroDeExpresiones) return;
  // Closes the gap and keeps the order: removing 2 of 4 copies 3 to 2 and 4 to 3, then resets slot
  // 4 before the count drops to 3.
  for (int32_t m = n; m < e->NumeroDeExpresiones; ++m) {
    CopiarEntradaDeSintagma(e->ExpresionesCandidatas[m], e->ExpresionesCandidatas[m + 1]);
  }
  e->ExpresionesCandidatas[e->NumeroDeExpresiones] = TExpresionCandidata();
  --e->NumeroDeExpresiones;
}

// Steps down to the longest candidate strictly shorter than the working length, the first among
// equals. With working length 4 and lengths 4, 2, 3, 3 the third is chosen and the length becomes
// 3; false means that nothing shorter is left.
bool ReducirExpresionCandidata(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t m = e->ValorExpresionesCandidatas;
  int32_t elegida = 0;
  for (int32_t n = 1; n <= e->NumeroDeExpresiones; ++n) {
    const int32_t largo = e->ExpresionesCandidatas[n].Longitud;
    if (largo < m && (elegida == 0 || largo > e->ExpresionesCandidatas[elegida].Longitud)) {
      elegida = n;
    }
  }
  if (elegida == 0) {
    e->ValorExpresionesCandidatas = 0;
    return false;
  }
  const int32_t largo = e->ExpresionesCandidatas[elegida].Longitud;
  e->ValorExpresionesCandidatas = largo;
  // The length counts the verb, so the expression's last word is position + length - 2. If that
  // now lies before the first joined word, the unions are undone: position 5 and length 2 end at
  // word 5, so a first joined word 6 triggers it.
  if (e->NumeroDePalabrasUnidas > 0 &&
      e->PosicionExpresionesCandidatas + largo - 2 < e->PalabrasUnidas[0]) {
    DeshacerUnionesDeExpresion(contexto, e, -1);
    // Written again so that the shorter length holds whatever the undoing did to it.
    e->ValorExpresionesCandidatas = largo;
  }
  return true;
}

}  // namespace parlino
