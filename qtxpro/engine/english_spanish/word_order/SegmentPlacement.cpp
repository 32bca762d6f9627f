#include "qtxpro/engine/english_spanish/word_order/SegmentPlacement.h"

#include <algorithm>
#include <array>
#include <string>

#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/lexical/AttributeCategoryTests.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/english_spanish/word_order/SenseTests.h"
#include "qtxpro/engine/english_spanish/word_order/TargetAgreement.h"
#include "qtxpro/engine/english_spanish/word_order/TargetOrderQueries.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordOrder.h"
#include "qtxpro/engine/english_spanish/word_order/TargetWordWriters.h"
#include "qtxpro/engine/english_spanish/word_order/TransferSenseQueries.h"
#include "qtxpro/engine/english_spanish/word_order/WordPredicates.h"

namespace parlino {

namespace {

constexpr int32_t kLugares = kUltimaPalabra + 2;
// No place found for a run: it stays where it is.
constexpr int32_t kSinDestino = -2;

// What travels with a target word when a run moves: its article request and
// determiner, its "de" and the texts before and after it. Values, never
// shared with the state.
struct TDatosDeLugar {
  uint8_t Articulo = 0;
  uint8_t Numero = 0;
  uint8_t Genero = 0;
  uint8_t De = 0;
  int32_t Determinante = -1;
  uint8_t Contraccion = 0;
  int32_t MarcaDeTexto = 0;
  std::string Antes;
  std::string Despues;
};

TDatosDeLugar LeerLugar(const TRegGlobalIng* e, int32_t k) {
  const TSalidaDePalabra& s = e->Salidas[k];
  return {e->MarcasDeDestino1[k], e->MarcasDeDestino2[k], e->MarcasDeDestino3[k],
          e->MarcasDeDestino4[k], e->ValorDeDestino[k],   s.Marca,
          s.ClaseDeInsercion,     TextoDe(s.TextoInsertado), TextoDe(s.TextoDeSalida)};
}

void EscribirLugar(TRegGlobalIng* e, int32_t k, const TDatosDeLugar& d) {
  e->MarcasDeDestino1[k] = d.Articulo;
  e->MarcasDeDestino2[k] = d.Numero;
  e->MarcasDeDestino3[k] = d.Genero;
  e->MarcasDeDestino4[k] = d.De;
  e->ValorDeDestino[k] = d.Determinante;
  TSalidaDePalabra& s = e->Salidas[k];
  s.Marca = d.Contraccion;
  s.ClaseDeInsercion = d.MarcaDeTexto;
  s.TextoInsertado.AssignString(d.Antes);
  s.TextoDeSalida.AssignString(d.Despues);
}

// Segment kind of an opening mark; 0 none.
int32_t ClaseDeApertura(char c) {
  if (c == '(') return 1;
  if (c == '{') return 2;
  if (EsGuion(c)) return 3;
  if (c == '|') return 4;
  if (EsComillaDeApertura(c)) return 5;
  return 0;
}

bool CierraClase(char c, int32_t clase) {
  switch (clase) {
    case 1:
      return c == ')';
    case 2:
      return c == '}';
    case 3:
      return EsGuion(c);
    case 4:
      return c == '|';
    default:
      return EsComillaDeCierre(c);
  }
}

// The run's last adjective agrees with the noun at d (forced: it may be a
// word the noun's own rules never reached).
void ConcordarAdjetivoDelSegmento(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t adjetivo,
                                  int32_t d) {
  if (adjetivo < 0 || LetraDe(e, d) != 'H') return;
  uint8_t numero = 1;
  uint8_t genero = 1;
  uint8_t masculino = 0;
  ObtenerGeneroNumeroDestino(e, d, numero, genero, masculino);
  ConcordarPalabraDestino(contexto, e, adjetivo, numero, genero, masculino, 1);
}

// The place after which run s goes: -1 the front of the sentence,
// kSinDestino none.
int32_t DestinoDelSegmento(TArchivosDiccionario* contexto, TRegGlobalIng* e, int32_t s,
                           int32_t clase, int32_t adjetivo) {
  const int32_t n = ContarPalabrasDestino(e);
  int32_t a = e->InicioDeSegmento[s];
  if (clase != 4) --a;
  int32_t d = 0;
  if (a < 0) {
    while (d < n && LetraDe(e, d) == 'H' && !TieneMarcaAdjuntoDe(e, d)) ++d;
  } else {
    // The search starts at the anchor's own place: a noun right before the
    // run keeps the run after it.
    const int32_t t = BuscarDestinoDeOrigen(e, a);
    if (t < 0) return kSinDestino;
    d = t;
    while (d < n && !TieneMarcaAdjuntoDe(e, d)) ++d;
  }
  if (d >= n) return kSinDestino;
  ConcordarAdjetivoDelSegmento(contexto, e, adjetivo, d);
  if (clase == 4) return d;
  // A run that opened the sentence and belongs to no noun keeps its place
  // before the word found: "((The house)) is big." is "((La casa)) es
  // grande.", not "Es ((La casa)) grande."
  if (a < 0 && LetraDe(e, d) != 'H') return d - 1;
  const int32_t nombre = OrigenDe(e, d);
  if (a >= 0 && LetraDe(e, d) == 'H') {
    const int32_t c = ObtenerClausulaDePalabra(e, nombre);
    if (c >= 0 && e->NivelesDeClausula[c].MarcoDeClausula.Tipo == 23) {
      const int32_t fin = std::min(FinDeClausulaDestino(e, c), n - 1);
      for (int32_t k = d + 1; k <= fin; ++k) {
        if (LetraDe(e, k) == ' ' && InglesDe(e, k, "'s")) {
          d = k;
          break;
        }
      }
    }
  }
  for (;;) {
    if (d + 1 < n && OrigenDe(e, d + 1) < nombre &&
        (LetraDe(e, d + 1) == 'A' || LetraDe(e, d + 1) == ',' || EsConjuncionCoordinante(e, d + 1))) {
      ++d;
      continue;
    }
    // The bar pair right after a word spells that word out ("red-and-blue"
    // | red- and- blue |): a run put between them would split the word
    // from its pair, which then hides the run's last word in its stead.
    if (d + 1 < n && LetraDe(e, d + 1) == '|') {
      int32_t cierre = d + 2;
      while (cierre < n && LetraDe(e, cierre) != '|') ++cierre;
      if (cierre < n) {
        d = cierre;
        continue;
      }
    }
    return d;
  }
}

// Moves the run m..c to right after place d, carrying each place's data
// with its word. Answers the place where the search for the next run goes on.
int32_t MoverSegmento(TRegGlobalIng* e, int32_t m, int32_t c, int32_t d) {
  if (d >= m - 1 && d <= c) return c + 1;  // already there, or inside itself
  std::array<int32_t, kLugares> antes{};
  const int32_t n = ContarPalabrasDestino(e);
  for (int32_t k = 0; k < n; ++k) antes[static_cast<size_t>(k)] = k;
  auto mover = [&](int32_t desde, int32_t hasta) {
    MoverPalabraDestino(e, desde, hasta);
    auto* b = antes.data();
    if (desde < hasta) {
      std::rotate(b + desde, b + desde + 1, b + hasta + 1);
    } else {
      std::rotate(b + hasta, b + desde, b + desde + 1);
    }
  };
  int32_t tras = d;
  int32_t siguiente = m;
  for (int32_t i = 0; i <= c - m; ++i) {
    const int32_t desde = siguiente;
    const int32_t hasta = desde < tras ? tras : tras + 1;
    mover(desde, hasta);
    tras = hasta;
    siguiente = desde > hasta ? desde + 1 : desde;
  }
  std::array<TDatosDeLugar, kLugares> datos;
  for (int32_t k = 0; k < n; ++k) datos[static_cast<size_t>(k)] = LeerLugar(e, k);
  for (int32_t k = 0; k < n; ++k) EscribirLugar(e, k, datos[static_cast<size_t>(antes[static_cast<size_t>(k)])]);
  return d < m ? c + 1 : m;
}

void MoverSegmentos(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t cuantos = std::min<int32_t>(e->NumeroDeSegmentos, e->InicioDeSegmento.Ultimo() + 1);
  int32_t m = std::max(e->InicioDeSegmentos, 0);
  for (int32_t s = 0; s < cuantos; ++s) {
    const int32_t n = ContarPalabrasDestino(e);
    while (m < n && ClaseDeApertura(LetraDe(e, m)) == 0) ++m;
    if (m >= n) return;
    const int32_t clase = ClaseDeApertura(LetraDe(e, m));
    // A nested bracket of the same kind closes inside the run, not the run.
    int32_t c = m + 1;
    for (int32_t abiertos = 1; c < n; ++c) {
      const char letra = LetraDe(e, c);
      if ((clase == 1 || clase == 2) && ClaseDeApertura(letra) == clase) {
        ++abiertos;
      } else if (CierraClase(letra, clase) && --abiertos == 0) {
        break;
      }
    }
    const int32_t adjetivo = c < n && LetraDe(e, c - 1) == 'A' ? c - 1 : -1;
    if (c >= n) c = n - 1;
    if (clase == 5) {
      const int32_t ancla = e->InicioDeSegmento[s];
      const int32_t t = BuscarDestinoDeOrigen(e, ancla);
      if (EnOrdenDestino(e, t) && EsTextoInglesAcepcion(e, ancla, SentidoDe(e, t), "DUMMY")) {
        e->LetrasDestino[t] = '^';
      }
    }
    // A bar pair goes right after the word it spells out, where the bar
    // step hides that word: the pair of a hyphen compound ("germ-line" |
    // germ- line |) whatever noun follows the compound, and it takes no
    // agreement from that noun; any other pair when its only noun found is
    // its own placeholder. Put after a later noun, the bar step hid that
    // noun in the compound's stead and the compound was written as well
    // ("We found germ-line cells in the sample." gave "celdas germ-line en
    // la línea - germen").
    const int32_t ancla = clase == 4 ? BuscarDestinoDeOrigen(e, e->InicioDeSegmento[s]) : kSinDestino;
    const bool anclaEnOrden = clase == 4 && EnOrdenDestino(e, ancla);
    int32_t d = kSinDestino;
    if (anclaEnOrden && ObtenerClaseDeSegmentoPalabra(e, e->InicioDeSegmento[s]) != 0) {
      d = ancla;
    } else {
      d = DestinoDelSegmento(contexto, e, s, clase, adjetivo);
      if (anclaEnOrden && d >= m && d <= c) d = ancla;
    }
    m = d == kSinDestino ? c + 1 : MoverSegmento(e, m, c, d);
  }
}

bool EsArticuloIndefinido(const std::string& t) {
  return t == "un" || t == "una" || t == "unos" || t == "unas";
}

// "de" before the nouns of a bar pair of kind 3 or 4, each before the
// adjectives that precede it.
void PonerDeEntreBarras(TRegGlobalIng* e, int32_t p, int32_t q, int32_t clase) {
  if (p > 0 && LetraDe(e, p - 1) == 'H') return;
  for (int32_t k = p + 1; k < q; ++k) {
    if (clase == 3 && LetraDe(e, k) == 'G') {
      PonerPreposicionAntes(e, k, 1, "de");
      return;
    }
    if (LetraDe(e, k) != 'H' || !TieneMarcaAdjuntoDe(e, k)) continue;
    int32_t primero = k;
    while (primero - 1 > p && LetraDe(e, primero - 1) == 'A') --primero;
    PonerPreposicionAntes(e, primero, 1, "de");
    if (clase == 3) return;
  }
}

void ResolverBarras(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t n = ContarPalabrasDestino(e);
  for (int32_t p = 0; p < n; ++p) {
    if (LetraDe(e, p) != '|') continue;
    const int32_t clase = ObtenerClaseDeSegmentoPalabra(e, OrigenDe(e, p));
    int32_t q = p + 1;
    while (q < n && LetraDe(e, q) != '|') ++q;
    e->LetrasDestino[p] = '^';
    if (q < n) e->LetrasDestino[q] = '^';
    if (clase == 3 || clase == 4) {
      PonerDeEntreBarras(e, p, q, clase);
    } else if ((clase == 6 || clase == 7) && p + 1 < n) {
      PonerPreposicionAntes(e, p + 1, 1, "de");
    } else if (clase == 8 && p > 0 && p + 2 < n) {
      TTira previo(1, 1);
      ObtenerTextoPrevioAcepcion(e, OrigenDe(e, p - 1), SentidoDe(e, p - 1), previo);
      if (EsArticuloIndefinido(TextoDe(previo))) {
        const int32_t w = OrigenDe(e, p + 2);
        PonerTextoPrevioAcepcion(e, w, SentidoDe(e, p + 2), TextoDe(previo));
        PonerPersonaAcepcion(e, w, SentidoDe(e, p + 2), 3);
        PonerNumeroAcepcion(e, w, SentidoDe(e, p + 2), 1);
      }
    }
    for (int32_t k = q - 1; k > p; --k) {
      if (LetraDe(e, k) == 'H' && InglesDe(e, k, "DUMMY")) {
        e->LetrasDestino[k] = '^';
        break;
      }
    }
    // Only what building the texts leaves in the sentence state is wanted.
    TTira texto(1, 1);
    for (int32_t k = p + 1; k <= q - 2; ++k) {
      ConstruirTextoDeSalidaPalabra(contexto, e, k, texto, 1, e->TratamientoFormal);
    }
    if (p > 0) e->LetrasDestino[p - 1] = '^';
    p = q;
  }
}

void ReleerPronombreAnteSegmento(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  const int32_t n = ContarPalabrasDestino(e);
  for (int32_t t = 0; t + 1 < n; ++t) {
    if (LetraDe(e, t) != 'F' || ClaseDeApertura(LetraDe(e, t + 1)) == 0) continue;
    const int32_t w = OrigenDe(e, t);
    if (SubcategoriaDe(e, t) != 1 || !EsPalabraIndeterminada(e, w, 'F')) continue;
    if (BuscarAcepcionSinEntradaInglesa(e, w) != SentidoDe(e, t)) continue;
    if (!PuedeSerCategoria(contexto, e, w, 'F', 1)) continue;
    e->AcepcionesDestino[t] = e->AcepcionEncontrada;
    e->AcepcionElegida[w] = e->AcepcionEncontrada;
  }
}

}  // namespace

int32_t ObtenerClausulaDePalabra(TRegGlobalIng* e, int32_t palabra) {
  const int32_t hondo = std::min(e->ProfundidadDeClausula, kMaxProfundidadDeClausula);
  for (int32_t c = 0; c <= hondo; ++c) {
    const auto& nivel = e->NivelesDeClausula[c];
    const int32_t fin = FinDeClausulaDestino(e, c);
    if (nivel.InicioDeClausula <= palabra && fin >= palabra) return c;
  }
  return -1;
}

void ColocarSegmentosDestino(TArchivosDiccionario* contexto, TRegGlobalIng* e) {
  if (e->NumeroDeSegmentos == 0) return;
  MoverSegmentos(contexto, e);
  ResolverBarras(contexto, e);
  ReleerPronombreAnteSegmento(contexto, e);
}

}  // namespace parlino
