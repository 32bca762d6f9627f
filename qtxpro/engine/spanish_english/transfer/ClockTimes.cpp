#include "qtxpro/engine/spanish_english/transfer/ClockTimes.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/NodeAccessors.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/TreeNodes.h"

namespace parlino {

namespace {

// The number words a clock says, by value.
constexpr std::array<const char*, 13> kNumerosIngleses = {
    "", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "eleven", "twelve"};

struct TNumeroEspanol {
  const char* forma;
  int32_t valor;
};
constexpr std::array<TNumeroEspanol, 16> kNumerosEspanoles = {{{"uno", 1},
                                                               {"una", 1},
                                                               {"dos", 2},
                                                               {"tres", 3},
                                                               {"cuatro", 4},
                                                               {"cinco", 5},
                                                               {"seis", 6},
                                                               {"siete", 7},
                                                               {"ocho", 8},
                                                               {"nueve", 9},
                                                               {"diez", 10},
                                                               {"once", 11},
                                                               {"doce", 12},
                                                               {"veinte", 20},
                                                               {"veinticinco", 25},
                                                               {"treinta", 30}}};

// Some reading of the word has one of the forms (only a reading that took
// the article before it in, when `conArticulo`).
bool LecturaDeForma(const TRegGlobalEsp* e, int32_t palabra, std::initializer_list<const char*> formas,
                    bool conArticulo) {
  const uint8_t lecturas = ObtenerNumeroDeLecturas(e, palabra);
  for (uint8_t r = 0; r < lecturas; ++r) {
    if (conArticulo && !TieneMarcaDeArticuloLectura(e, palabra, r)) continue;
    for (const char* f : formas) {
      if (LecturaTieneFormaEspanola(e, palabra, r, f)) return true;
    }
  }
  return false;
}

bool AlgunaLecturaEs(const TRegGlobalEsp* e, int32_t palabra, std::initializer_list<const char*> formas) {
  return LecturaDeForma(e, palabra, formas, false);
}

// A reading of one of the forms that took the article before it into its
// word ("la una", "la tarde": the lexical pass reads "la" there as a clitic
// of "unir" and "tardar" too, and keeps the article on the noun reading).
bool LecturaConArticulo(const TRegGlobalEsp* e, int32_t palabra, std::initializer_list<const char*> formas) {
  return LecturaDeForma(e, palabra, formas, true);
}

// The word's value as a number a clock says (a word up to "treinta", or a
// figure of one or two digits); -1 otherwise.
int32_t ValorDeNumero(const TRegGlobalEsp* e, int32_t palabra) {
  const uint8_t lecturas = ObtenerNumeroDeLecturas(e, palabra);
  for (uint8_t r = 0; r < lecturas; ++r) {
    const TLecturaEsp* l = LecturaDePalabra(e, palabra, r);
    const char* forma = l == nullptr || l->FormaEspanola.Data == nullptr ? "" : l->FormaEspanola.Data;
    const std::size_t largo = std::strlen(forma);
    if (largo >= 1 && largo <= 2 && forma[0] >= '0' && forma[0] <= '9' &&
        (largo == 1 || (forma[1] >= '0' && forma[1] <= '9'))) {
      return std::atoi(forma);
    }
  }
  for (const TNumeroEspanol& n : kNumerosEspanoles) {
    if (AlgunaLecturaEs(e, palabra, {n.forma})) return n.valor;
  }
  return -1;
}

bool EsCifra(const TRegGlobalEsp* e, int32_t palabra) {
  const TLecturaEsp* l = LecturaDePalabra(e, palabra, 0);
  return l != nullptr && l->FormaEspanola.Data != nullptr && l->FormaEspanola.Data[0] >= '0' &&
         l->FormaEspanola.Data[0] <= '9';
}

std::string NumeroIngles(const TRegGlobalEsp* e, int32_t palabra, int32_t valor) {
  if (EsCifra(e, palabra)) return std::to_string(valor);
  if (valor >= 1 && valor <= 12) return kNumerosIngleses[static_cast<std::size_t>(valor)];
  if (valor == 20) return "twenty";
  if (valor == 25) return "twenty-five";
  return std::to_string(valor);
}

void RecogerNodos(TNodoEsp* n, std::vector<TNodoEsp*>& nodos) {
  for (; n != nullptr; n = n->Siguiente) {
    if (nodo::EsHoja(n->Tipo)) nodos.push_back(n);
    RecogerNodos(n->PrimerHijo, nodos);
  }
}

// A noun or adjective of the source at the word makes the number before it
// a count ("a las dos chicas", "desde hace mucho dinero").
bool HayNombreContado(const std::vector<TNodoEsp*>& nodos, int32_t palabra) {
  for (const TNodoEsp* n : nodos) {
    if (n->PrimeraPalabra == palabra && n->Insertado == 0 &&
        (n->Tipo == nodo::kSustantivo || n->Tipo == nodo::kAdjetivo)) {
      return true;
    }
  }
  return false;
}

// A time found at a preposition: its words and its English.
struct THora {
  int32_t preposicion = -1;
  int32_t fin = -1;  // the word after the time
  std::string ingles;
  bool soloLaHora = true;  // no minutes, "en punto" or part of the day
};

// The time that starts after the preposition at p, when one does.
bool LeerHora(const TRegGlobalEsp* e, int32_t p, int32_t palabras, THora& hora) {
  int32_t h = p + 2;
  int32_t valor = -1;
  if (p + 1 < palabras && LecturaConArticulo(e, p + 1, {"uno"})) {
    h = p + 1;
    valor = 1;
  } else {
    if (h >= palabras) return false;
    valor = ValorDeNumero(e, h);
    if (valor < 1 || valor > 24 || (valor > 12 && !EsCifra(e, h))) return false;
    // "la una", "las dos": the article agrees with the hour.
    if (!AlgunaLecturaEs(e, p + 1, {valor == 1 ? "la" : "las"})) return false;
  }
  std::string texto = NumeroIngles(e, h, valor);
  int32_t q = h + 1;
  bool minutos = false;
  if (q + 1 < palabras && AlgunaLecturaEs(e, q, {"y", "menos"})) {
    const bool menos = !AlgunaLecturaEs(e, q, {"y"});
    const int32_t m = q + 1;
    std::string cuanto;
    if (!menos && AlgunaLecturaEs(e, m, {"media", "medio"})) {
      cuanto = "half";
    } else if (AlgunaLecturaEs(e, m, {"cuarto"})) {
      cuanto = "a quarter";
    } else if (const int32_t v = ValorDeNumero(e, m); v >= 1 && v <= 59 && v != 15 && v != 30) {
      cuanto = NumeroIngles(e, m, v);
    }
    if (!cuanto.empty()) {
      texto = cuanto + (menos ? " to " : " past ") + texto;
      q += 2;
      minutos = true;
    }
  }
  if (!minutos && q < palabras && AlgunaLecturaEs(e, q, {"en punto"})) {
    texto += " o'clock";
    q += 1;
  } else if (!minutos && q + 1 < palabras && AlgunaLecturaEs(e, q, {"en"}) && AlgunaLecturaEs(e, q + 1, {"punto"})) {
    texto += " o'clock";
    q += 2;
  }
  if (q + 1 < palabras && AlgunaLecturaEs(e, q, {"de"})) {
    // "de la tarde", or "de" + "tarde" that took its article in.
    const bool unida = !AlgunaLecturaEs(e, q + 1, {"la"});
    const int32_t d = unida ? q + 1 : q + 2;
    auto es = [&](std::initializer_list<const char*> formas) {
      return d < palabras && (unida ? LecturaConArticulo(e, d, formas) : AlgunaLecturaEs(e, d, formas));
    };
    const char* parte = nullptr;
    if (es({"ma\xf1" "ana", "madrugada"})) {
      parte = " in the morning";
    } else if (es({"tarde"})) {
      // Spanish "tarde" runs into what English calls the evening.
      parte = valor >= 7 && valor <= 11 ? " in the evening" : " in the afternoon";
    } else if (es({"noche"})) {
      parte = valor >= 6 && valor <= 9 ? " in the evening" : " at night";
    }
    if (parte != nullptr) {
      texto += parte;
      q = d + 1;
    }
  }
  hora.preposicion = p;
  hora.soloLaHora = q == h + 1;
  hora.fin = q;
  hora.ingles = texto;
  return true;
}

}  // namespace

void DecirHorasDelReloj(TRegGlobalEsp* e) {
  if (e == nullptr || e->ArbolDeTransferencia == nullptr) return;
  const int32_t palabras = ContarPalabrasDeTabla(e);
  std::vector<TNodoEsp*> nodos;
  RecogerNodos(e->ArbolDeTransferencia, nodos);
  auto nodosDe = [&](int32_t desde, int32_t hasta) {
    std::vector<TNodoEsp*> r;
    for (TNodoEsp* n : nodos) {
      if (n->PrimeraPalabra >= desde && n->PrimeraPalabra < hasta) r.push_back(n);
    }
    return r;
  };
  auto preposicionDe = [&](int32_t p) -> TNodoEsp* {
    for (TNodoEsp* n : nodosDe(p, p + 1)) {
      if (n->Tipo == nodo::kPreposicion && n->UltimaPalabra == p &&
          (n->Oculto == 0 || NodoTieneFormaEspanola(e, n, "a"))) {
        return n;
      }
    }
    return nullptr;
  };

  std::vector<THora> horas;
  for (int32_t p = 0; p + 1 < palabras; ++p) {
    if (preposicionDe(p) == nullptr) continue;
    THora hora;
    if (!LeerHora(e, p, palabras, hora)) continue;
    const bool contado = HayNombreContado(nodos, hora.fin);
    // The parse read "a las dos" as a person's "a" (hidden) + "the two"
    // ("Saludé a las dos."): only more of a time than the hour overrules it.
    if (contado || (preposicionDe(p)->Oculto != 0 && hora.soloLaHora)) continue;
    horas.push_back(hora);
    p = hora.fin - 1;
  }

  for (std::size_t i = 0; i < horas.size(); ++i) {
    const THora& hora = horas[i];
    TNodoEsp* prep = preposicionDe(hora.preposicion);
    // "de las diez a las doce": a range, said "from ten to twelve".
    const bool abreRango = i + 1 < horas.size() && horas[i + 1].preposicion == hora.fin &&
                           AlgunaLecturaEs(e, horas[i + 1].preposicion, {"a", "hasta"});
    const bool cierraRango = i > 0 && horas[i - 1].fin == hora.preposicion &&
                             AlgunaLecturaEs(e, horas[i - 1].preposicion, {"de", "desde"});
    const char* ingles = nullptr;
    if (NodoTieneFormaEspanola(e, prep, "a")) {
      ingles = cierraRango ? "to" : "at";
    } else if (abreRango && AlgunaLecturaEs(e, hora.preposicion, {"de", "desde"})) {
      ingles = "from";
    }
    if (ingles != nullptr) {
      prep->Texto1.AssignPChar(ingles);
      prep->Oculto = 0;
    }
    TNodoEsp* portador = nullptr;
    for (TNodoEsp* n : nodosDe(hora.preposicion + 1, hora.fin)) {
      n->Oculto = 1;
      n->TextoAntes.AssignPChar("");
      n->TextoDespues.AssignPChar("");
      if (portador == nullptr || n->PrimeraPalabra < portador->PrimeraPalabra ||
          (n->PrimeraPalabra == portador->PrimeraPalabra && portador->Insertado != 0)) {
        portador = n;
      }
    }
    if (portador != nullptr) portador->TextoDespues.AssignString(hora.ingles);
  }
}

void DecirMuchoTiempoDesdeHace(TRegGlobalEsp* e) {
  if (e == nullptr || e->ArbolDeTransferencia == nullptr) return;
  const int32_t palabras = ContarPalabrasDeTabla(e);
  std::vector<TNodoEsp*> nodos;
  RecogerNodos(e->ArbolDeTransferencia, nodos);
  for (TNodoEsp* prep : nodos) {
    if (prep->Tipo != nodo::kPreposicion || !NodoTieneFormaEspanola(e, prep, "desde hace")) continue;
    const int32_t m = prep->PrimeraPalabra + 1;
    if (m >= palabras || !AlgunaLecturaEs(e, m, {"mucho"})) continue;
    int32_t fin = m + 1;
    if (fin < palabras && AlgunaLecturaEs(e, fin, {"tiempo"})) ++fin;
    // "desde hace mucho" + a noun other than "tiempo" counts that noun.
    if (HayNombreContado(nodos, fin)) continue;
    TNodoEsp* portador = nullptr;
    for (TNodoEsp* n : nodos) {
      if (n->PrimeraPalabra < m || n->PrimeraPalabra >= fin) continue;
      n->Oculto = 1;
      if (portador == nullptr && n->PrimeraPalabra == m && n->Insertado == 0) portador = n;
    }
    if (portador != nullptr) portador->TextoDespues.AssignPChar("a long time");
  }
}

}  // namespace parlino
