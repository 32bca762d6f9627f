#include "qtxpro/document/PhraseTable.h"

#include <algorithm>
#include <string>

#include "qtxpro/engine/core/CharacterTests.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/WordFormation.h"

namespace parlino {
namespace {

constexpr char kTab = '\t';
constexpr char kRetroceso = '\b';
constexpr char kComilla = '"';

// The Spanish opening question and exclamation marks open the sentence they
// stand before, as an opening bracket does: they belong to that phrase, not
// to the separator before it (which is written unchanged into a translation,
// so "Perdone, ¿dónde...?" gave "Forgive,¿where...?").
bool EsSignoDeApertura(char c) { return c == '\xBF' || c == '\xA1'; }
// Above this weight of word boundaries a phrase is cut wherever it stands.
constexpr int32_t kPesoMaximo = 110;
// A line shorter than this (a heading, a list entry) ends its phrase.
constexpr int32_t kLineaCorta = 40;

bool EsBlanco(char c) { return c == ' ' || static_cast<unsigned char>(c) == 160; }
// The separators that weigh nothing beyond the first one of a run.
bool EsSeparadorLigero(char c) { return EsBlanco(c) || c == kRetroceso || EsFinDeLinea(c); }

// The splitter's walk over one text; positions 1-based as in the table.
class Divisor {
 public:
  Divisor(TArchivosDiccionario* contexto, TTablaDeFrases& tabla, std::string_view texto,
          bool enterTerminaFrase, bool textoPartido, uint8_t idioma)
      : contexto_(contexto),
        tabla_(tabla),
        t_(texto),
        L_(static_cast<int32_t>(texto.size())),
        enter_(enterTerminaFrase),
        partido_(textoPartido),
        idioma_(idioma) {}

  void Dividir();

 private:
  char At(int32_t k) const { return (k >= 1 && k <= L_) ? t_[static_cast<std::size_t>(k - 1)] : '\0'; }
  bool EsLimite(int32_t k) const {
    return EsSeparadorDePalabra(At(k)) && EsSignoDeCorte(contexto_, t_, cota_, k, idioma_);
  }
  bool EsCorteDeFrase(int32_t p, bool& finDeLinea);
  int32_t LongitudDeSeparador(int32_t s) const;
  void Guardar(int32_t a, int32_t b) {
    tabla_.Inicios[tabla_.Cantidad] = a;
    tabla_.Finales[tabla_.Cantidad] = b;
    ++tabla_.Cantidad;
  }
  // Adds one separator of a run to the weight of the phrase being read.
  void Pesar(char c, bool primero) {
    if (primero || !EsSeparadorLigero(c)) ++peso_;
    if (primero && !EsSeparadorLigero(c)) ++peso_;
    if (EsFinDeLinea(c)) corchete_ = 0;
    ++desdeGuardada_;
  }

  TArchivosDiccionario* contexto_;
  TTablaDeFrases& tabla_;
  std::string_view t_;
  int32_t L_;
  bool enter_;
  bool partido_;
  uint8_t idioma_;

  int32_t corchete_ = 0;
  int32_t peso_ = 0;
  int32_t desdeGuardada_ = 0;
  int32_t marcaDeLinea_ = 1;
  int32_t cota_ = 1;  // lower bound of the backward tests
};

bool Divisor::EsCorteDeFrase(int32_t p, bool& finDeLinea) {
  finDeLinea = false;
  const char c = At(p);
  if (corchete_ == 0 && EsSignoDeOracion(c) && EsFinDeOracion(contexto_, idioma_, t_, cota_, p)) {
    return true;
  }
  if (peso_ > kPesoMaximo || (peso_ == kPesoMaximo && c == '\r' && At(p + 1) == '\n')) {
    marcaDeLinea_ = p;
    return true;
  }
  if (c == kTab && FaltaFinDeOracionAntes(contexto_, idioma_, t_, cota_, p)) {
    marcaDeLinea_ = p;
    return true;
  }
  if (EsFinDeLinea(c)) {
    const bool corta =
        enter_ || (!partido_ && p - marcaDeLinea_ < kLineaCorta) ||
        (!partido_ && SiguienteLineaEmpiezaConMayuscula(contexto_, t_, p, idioma_)) ||
        EsCorteDeParrafo(contexto_, t_, p, idioma_);
    if (corta) {
      marcaDeLinea_ = p;
      finDeLinea = true;
      return true;
    }
  }
  return false;
}

// The run of closing signs, blanks and line ends that follows a break. An
// opening bracket, an opening quote, a dash or a Spanish opening sign begins
// the next phrase.
int32_t Divisor::LongitudDeSeparador(int32_t s) const {
  int32_t k = s;
  while (k <= L_) {
    const char c = At(k);
    // A separator continues the run whether or not it ends a sentence; asking
    // only about the others keeps a long run of signs linear.
    const bool separador = EsSeparadorDePalabra(c) &&
                           EsSignoDeCorte(contexto_, t_, s, k, idioma_) && c != '(' && c != '[' &&
                           c != kComilla && c != '-';
    const bool sigue =
        separador || (EsSignoDeOracion(c) && EsFinDeOracion(contexto_, idioma_, t_, s, k));
    if (EsSignoDeApertura(c) || !sigue) break;
    ++k;
  }
  return k - s;
}

void Divisor::Dividir() {
  int32_t p = 1;
  int32_t inicio = 1;
  bool recienGuardada = false;
  // The 16-bit count bounds the table before the splitter's own limit does.
  const int32_t limite = std::min(kMaximoDeFrasesDelDivisor, kMaximoDeFrases);
  while (p <= L_ && tabla_.Cantidad < limite) {
    cota_ = p < 7 ? 1 : p - 5;
    const char c = At(p);
    if (c == '[') {
      ++corchete_;
    } else if (c == ']' && corchete_ > 0) {
      corchete_ = 0;
    }
    bool finDeLinea = false;
    if (EsSignoDeApertura(c) && corchete_ == 0 && peso_ <= kPesoMaximo) {
      // The sign begins the phrase: one already begun ends before it, and
      // the blanks between go to that phrase's separator.
      int32_t fin = p - 1;
      while (fin >= inicio && EsEspacio(At(fin))) --fin;
      if (fin >= inicio) {
        Guardar(inicio, fin);
        inicio = p;
        peso_ = 0;
        desdeGuardada_ = 0;
      } else {
        inicio = p;
      }
      recienGuardada = false;
      ++desdeGuardada_;
      ++p;
      continue;
    }
    if (EsCorteDeFrase(p, finDeLinea)) {
      Guardar(inicio, p == 1 ? 1 : p - 1);
      if (peso_ > kPesoMaximo) {
        inicio = p;  // an over-long phrase is cut here; nothing is skipped
      } else {
        p += LongitudDeSeparador(p + 1);
        if (p <= L_) inicio = p + 1;
      }
      peso_ = 0;
      desdeGuardada_ = 0;
      recienGuardada = true;
      if (finDeLinea) {
        marcaDeLinea_ = inicio;
        corchete_ = 0;
      }
      ++p;
      continue;
    }
    recienGuardada = false;
    if (EsSignoDeOracion(c) && p < L_ && At(p + 1) == kComilla) {
      ++p;  // the quote that follows decides
      continue;
    }
    if (EsLimite(p)) {
      Pesar(c, true);
      ++p;
      bool corte = false;
      while (p <= L_ && At(p) != '[' && At(p) != ']' && EsLimite(p) && !EsCorteDeFrase(p, corte)) {
        Pesar(At(p), false);
        ++p;
      }
    } else {
      ++desdeGuardada_;
      ++p;
    }
    if (p > L_ && desdeGuardada_ > 0) {
      Guardar(inicio, L_);
      recienGuardada = true;
    }
  }
  // A text cut short by the phrase limit: the table covers the phrases it
  // holds with their separators and the rest stays out of it, so that a run
  // can say where it stopped (one last phrase holding the rest of a long
  // document would go to the engine as a single sentence of megabytes).
  if (p <= L_) {
    tabla_.LongitudTotal += inicio - 1;
    return;
  }
  tabla_.LongitudTotal += L_;
  // The last phrase takes in the trailing text after the last break.
  if (tabla_.Cantidad > 0 && !recienGuardada) tabla_.Finales[tabla_.Cantidad - 1] = L_;
}

bool IndiceValido(const TTablaDeFrases* tabla, int32_t indice) {
  return tabla != nullptr && indice >= 0 && indice < tabla->Cantidad;
}

std::string_view Tramo(std::string_view texto, int32_t desde, int32_t longitud) {
  const auto n = static_cast<int32_t>(texto.size());
  if (desde < 1 || longitud <= 0 || desde > n) return {};
  return texto.substr(static_cast<std::size_t>(desde - 1),
                      static_cast<std::size_t>(std::min(longitud, n - desde + 1)));
}

}  // namespace

PTablaDeFrases CrearTablaDeFrases() {
  auto tabla = std::make_unique<TTablaDeFrases>();
  tabla->Inicios = std::make_unique_for_overwrite<int32_t[]>(kCapacidadDeTablaDeFrases);
  tabla->Finales = std::make_unique_for_overwrite<int32_t[]>(kCapacidadDeTablaDeFrases);
  return tabla;
}

void LiberarTablaDeFrases(PTablaDeFrases& tabla) { tabla.reset(); }

int32_t CantidadDeFrases(const TTablaDeFrases* tabla) { return tabla ? tabla->Cantidad : 0; }

void PonerCantidadDeFrases(TTablaDeFrases* tabla, uint16_t cantidad) {
  if (tabla) tabla->Cantidad = cantidad;
}

void PonerLongitudTotal(TTablaDeFrases* tabla, int32_t longitud) {
  if (tabla) tabla->LongitudTotal = longitud;
}

bool TextoConLineasPartidas(TArchivosDiccionario* contexto, uint8_t idioma, std::string_view texto) {
  const auto L = static_cast<int32_t>(texto.size());
  auto at = [&](int32_t k) { return (k >= 1 && k <= L) ? texto[static_cast<std::size_t>(k - 1)] : '\0'; };
  int32_t finesDeLinea = 0;
  int32_t caracteresDeLinea = 0;
  int32_t finesDeOracion = 0;
  int32_t cortes = 0;
  bool partido = false;
  int32_t p = 1;
  while (p <= L && !partido && finesDeLinea < 15) {
    const char c = at(p);
    if (EsFinDeLinea(c)) {
      ++finesDeLinea;
      int32_t sangria = 0;
      int32_t q = p + 1;
      while (q < L && EsSeparadorDePalabra(at(q)) && EsSignoDeCorte(contexto, texto, 1, q, idioma)) {
        if (q > p + 1) {
          if (EsBlanco(at(q))) sangria += 1;
          if (at(q) == kTab || at(q) == kRetroceso) sangria += 4;
        }
        ++q;
      }
      if (q <= L && EsMinuscula(at(q)) && (caracteresDeLinea > kLineaCorta || sangria > 3)) {
        if (++cortes > 2) partido = true;
      }
      caracteresDeLinea = 0;
      p = std::min(q, L + 1);
      continue;
    }
    if (EsSignoDeOracion(c) && EsFinDeOracion(contexto, idioma, texto, 1, p)) ++finesDeOracion;
    ++caracteresDeLinea;
    ++p;
  }
  return partido ||
         (cortes >= 1 && finesDeOracion >= 1 && static_cast<double>(cortes) / finesDeOracion > 0.25);
}

bool DividirEnFrases(TArchivosDiccionario* contexto, TTablaDeFrases& tabla, std::string_view texto,
                     bool enterTerminaFrase, bool textoPartido, uint8_t idioma) {
  if (!tabla.Inicios || !tabla.Finales) return false;
  Divisor(contexto, tabla, texto, enterTerminaFrase, textoPartido, idioma).Dividir();
  return true;
}

bool TablaDeFrasesCortada(const TTablaDeFrases* tabla, std::string_view texto) {
  return tabla != nullptr && tabla->Cantidad >= kMaximoDeFrases &&
         static_cast<std::size_t>(std::max(tabla->LongitudTotal, 0)) < texto.size();
}

bool BuscarFraseEnPosicion(const TTablaDeFrases* tabla, int32_t posicion, int32_t& inicio,
                           int32_t& fin, int32_t& indice) {
  indice = 0;
  if (tabla == nullptr) return false;
  const int32_t n = tabla->Cantidad;
  for (int32_t i = 0; i < n; ++i) {
    const bool ultima = i == n - 1;
    if (tabla->Inicios[i] <= posicion && (ultima || posicion < tabla->Inicios[i + 1])) {
      const int32_t j = (posicion > tabla->Finales[i] && !ultima) ? i + 1 : i;
      inicio = tabla->Inicios[j];
      fin = tabla->Finales[j];
      indice = j;
      return true;
    }
  }
  return false;
}

bool LimitesDeFrase(const TTablaDeFrases* tabla, int32_t indice, int32_t& inicio, int32_t& fin) {
  if (!IndiceValido(tabla, indice)) return false;
  inicio = tabla->Inicios[indice];
  fin = tabla->Finales[indice];
  return true;
}

int32_t LongitudDeSeparadorDeFrase(const TTablaDeFrases* tabla, int32_t indice) {
  if (!IndiceValido(tabla, indice)) return 0;
  if (indice < tabla->Cantidad - 1) return tabla->Inicios[indice + 1] - tabla->Finales[indice] - 1;
  return tabla->LongitudTotal - tabla->Finales[indice];
}

bool TextoDeFrase(const TTablaDeFrases* tabla, int32_t indice, std::string_view texto,
                  TTira& frase, char& signoDeCierre) {
  if (!IndiceValido(tabla, indice)) return false;
  signoDeCierre = 0;
  const int32_t g = LongitudDeSeparadorDeFrase(tabla, indice);
  const int32_t a = tabla->Inicios[indice];
  const int32_t b = tabla->Finales[indice];
  // The phrase and its closing sign, with a closing quote moved before the sign.
  std::string copia(Tramo(texto, a, b - a + 2));
  if (g > 0) AdelantarComillaDeCierre(copia, 1, b - a + 2);
  frase.Init(std::max(b - a + 2, 1), 10);
  const auto largo = std::min<std::size_t>(copia.size(), static_cast<std::size_t>(std::max(b - a + 1, 0)));
  const char cierre = copia.size() > largo ? copia[largo] : '\0';
  copia.resize(largo);
  frase.AssignString(copia);
  if (g > 0) signoDeCierre = cierre;
  return true;
}

bool TextoDeSeparador(const TTablaDeFrases* tabla, int32_t indice, std::string_view texto,
                      TTira& separador) {
  if (!IndiceValido(tabla, indice)) return false;
  const int32_t g = LongitudDeSeparadorDeFrase(tabla, indice);
  const int32_t fin = tabla->Finales[indice];
  std::string s(Tramo(texto, fin + 1, g));
  if (!s.empty() && s[0] == kComilla) {
    const std::string_view ultimo = Tramo(texto, fin, 1);
    if (ultimo == "?" || ultimo == "!") s[0] = ultimo[0];
  }
  separador.Init(std::max(g, 0) + 1, 1);
  separador.AssignString(s);
  return true;
}

bool SobraPuntoFinal(std::string_view traduccion, std::string_view separador) {
  const auto punto = [](std::string_view t) { return !t.empty() && t[0] == '.' && !t.starts_with(".."); };
  return punto(separador) && traduccion.ends_with('.') && !traduccion.ends_with("..");
}

void ActualizarTablaDeFrases(TTablaDeFrases* tabla, int32_t posicion, int32_t longitudAnterior,
                             std::string_view frase, std::string_view separador) {
  if (tabla == nullptr || !tabla->Inicios) return;
  const auto largoFrase = static_cast<int32_t>(frase.size());
  const auto largoNuevo = largoFrase + static_cast<int32_t>(separador.size());
  if (longitudAnterior == 0) {
    const int32_t inicio = tabla->Cantidad == 0 ? 1 : tabla->LongitudTotal + 1;
    if (tabla->Cantidad < kMaximoDeFrases) {
      tabla->Inicios[tabla->Cantidad] = inicio;
      tabla->Finales[tabla->Cantidad] = inicio + largoFrase - 1;
      ++tabla->Cantidad;
    } else {
      // A full table: the last phrase takes the new text in, so none of it
      // lies outside the table.
      tabla->Finales[tabla->Cantidad - 1] = inicio + largoFrase - 1;
    }
    tabla->LongitudTotal += largoNuevo;
    return;
  }
  int32_t inicio = 0;
  int32_t fin = 0;
  int32_t indice = 0;
  // A position outside every phrase has nothing to keep in step.
  if (!BuscarFraseEnPosicion(tabla, posicion, inicio, fin, indice)) return;
  const int32_t d = largoNuevo - longitudAnterior;
  if (d == 0) return;
  tabla->LongitudTotal += d;
  tabla->Finales[indice] = inicio + largoFrase - 1;
  for (int32_t i = indice + 1; i < tabla->Cantidad; ++i) {
    tabla->Inicios[i] += d;
    tabla->Finales[i] += d;
  }
}

int32_t SeguirEdicionDeTabla(TTablaDeFrases* tabla, int32_t posicion, int32_t quitados, int32_t agregados) {
  if (tabla == nullptr || !tabla->Inicios || quitados < 0 || agregados < 0) return -1;
  const int32_t a = posicion;             // the edit replaces [a, b)
  const int32_t b = posicion + quitados;
  const int32_t d = agregados - quitados;
  int32_t tomada = -1;
  for (int32_t k = 0; k < tabla->Cantidad; ++k) {
    int32_t& inicio = tabla->Inicios[k];
    int32_t& fin = tabla->Finales[k];
    // Text typed right after a phrase's last character is its separator's.
    if (fin < a) continue;
    const bool tocada = inicio < b || (quitados == 0 && inicio == a);
    if (!tocada) {
      inicio += d;
      fin += d;
      continue;
    }
    if (tomada < 0) {
      tomada = k;
      inicio = std::min(inicio, a);
      fin = fin >= b ? fin + d : a + agregados - 1;
    } else {
      inicio = a + agregados;
      fin = fin >= b ? fin + d : inicio - 1;
    }
  }
  tabla->LongitudTotal += d;
  return tomada;
}

bool HayFinDeOracionEnTexto(TArchivosDiccionario* contexto, uint8_t idioma, const TTira& texto) {
  if (texto.Data == nullptr) return false;
  for (const char* c = texto.Data; *c != '\0'; ++c) {
    if (EsSignoDeOracion(*c) && EsFinDeOracionEnTexto(contexto, idioma, texto.Data, c)) return true;
  }
  return false;
}

}  // namespace parlino
