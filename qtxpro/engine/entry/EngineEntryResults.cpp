// What a sentence handle gives back besides its texts: the word alignment of
// the translation, the source tokens and the words not found in the
// dictionary. Each reads the handle's own piece.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/engine/core/Colecciones.h"
#include "qtxpro/engine/core/EnglishSentenceState.h"
#include "qtxpro/engine/core/SenseQueries.h"
#include "qtxpro/engine/core/SenseRecords.h"
#include "qtxpro/engine/core/SpanishSentenceState.h"
#include "qtxpro/engine/core/TextUtilities.h"
#include "qtxpro/engine/core/Tokenizer.h"
#include "qtxpro/engine/core/WordUtilities.h"
#include "qtxpro/engine/english_spanish/clauses/SpanishSurfaceContractions.h"
#include "qtxpro/engine/english_spanish/parse/AnalysisRestart.h"
#include "qtxpro/engine/english_spanish/phrases/OutputText.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/engine/entry/SessionStates.h"
#include "qtxpro/engine/spanish_english/lexical/CurrentWordTable.h"
#include "qtxpro/engine/spanish_english/lexical/MultiWordReadingsUserChoice.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishReadingQueries.h"
#include "qtxpro/engine/spanish_english/lexical/SpanishWordReadings.h"
#include "qtxpro/engine/spanish_english/parser/ReadingTests.h"
#include "qtxpro/engine/spanish_english/transfer/OutputAssembly.h"

namespace parlino {
namespace {

// Tokens that are never reported as untranslated words.
constexpr const char* kSignosSueltos[] = {"'", "-", "(", ")", ",", "|",  "%",  "@",
                                          "#", "$", "^", "&", "*", "_",  "+",  "/",
                                          "<", ">", "{", "}", "~", "\"", "\\", "DUMMY"};
// Untranslated words are reported with at most this many characters.
constexpr std::size_t kMaxLargoNoTraducida = 53;


// Unit symbols that English and Spanish write alike ("30 m", "40 mph",
// "3850 km2"): after a figure they pass through as written.
constexpr const char* kSimbolosDeUnidad[] = {"m",      "cm",     "mm",      "km",      "m2",  "m3",
                                             "cm2",    "km2",    "m\xB2",  "m\xB3",  "cm\xB2", "km\xB2",
                                             "ha",     "kg",     "g",       "mg",      "l",   "ml",
                                             "h",      "min",    "mph",     "mi",      "ft",  "kW",
                                             "kWh",    "MW",     "Hz",      "kHz",     "MHz", "GHz",
                                             "kph"};
// Particles that stand, in small letters, inside a capitalised name ("Vasco
// da Gama", "Ludwig van Beethoven", "Daru l-Badya", "Saint-Georges de
// l'Oyapock"): part of the name, which is passed through whole.
constexpr const char* kParticulasDeNombre[] = {"da", "de",  "di",  "do",  "dos", "das", "du",  "del", "della",
                                               "van", "von", "der", "den", "ter", "al",  "el",  "bin", "ibn",
                                               "la",  "le",  "l",   "d"};

bool EsCifra(const std::string& t) {
  return !t.empty() && std::isdigit(static_cast<unsigned char>(t.back())) &&
         t.find_first_not_of("0123456789.,:") == std::string::npos;
}

bool EmpiezaConMayuscula(const std::string& t) {
  const auto c = static_cast<unsigned char>(t.empty() ? 0 : t[0]);
  return std::isupper(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7);  // Windows-1252 capitals
}

template <std::size_t N>
bool EstaEn(const char* const (&tabla)[N], const std::string& t) {
  return std::any_of(std::begin(tabla), std::end(tabla), [&](const char* s) { return t == s; });
}

}  // namespace

bool EsPalabraQueSePasaTalCual(const std::string& palabra, const std::string& anterior,
                               const std::string& siguiente) {
  if (palabra.empty()) return false;
  // A figure the number rules write ("16th" as "16", "20%" as it stands).
  // Letters after the figure other than an ordinal ending are a word of
  // their own that nothing translates ("1850s" stays as written).
  if (std::isdigit(static_cast<unsigned char>(palabra[0]))) {
    const std::size_t fin = palabra.find_first_not_of("0123456789.,:");
    if (fin == std::string::npos || !std::isalpha(static_cast<unsigned char>(palabra[fin]))) {
      return true;
    }
    const std::string resto = palabra.substr(fin);
    return resto == "st" || resto == "nd" || resto == "rd" || resto == "th";
  }
  if (EsCifra(anterior) && EstaEn(kSimbolosDeUnidad, palabra)) return true;
  // An elided particle glued to the name ("l'Oyapock", "d'Artagnan").
  if (palabra.size() > 2 && (palabra[0] == 'l' || palabra[0] == 'd') &&
      (palabra[1] == '\'' || static_cast<unsigned char>(palabra[1]) == 0x92) &&
      EmpiezaConMayuscula(palabra.substr(2))) {
    return true;
  }
  std::string particula = palabra;
  if (particula.back() == '-' || particula.back() == '\'') particula.pop_back();
  return EstaEn(kParticulasDeNombre, particula) && EmpiezaConMayuscula(anterior) &&
         EmpiezaConMayuscula(siguiente);
}

namespace {

const TFicha* FichaDeSesion(const TSesionOracion* s, int32_t i) {
  TColeccion* fichas = FichasDeSesion(s);
  if (fichas == nullptr || i < 0 || i >= fichas->Count) return nullptr;
  return static_cast<const TFicha*>(fichas->ObtenerEn(static_cast<uint16_t>(i)));
}

const char* TextoDe(const TTira& t) { return t.Data == nullptr ? "" : t.Data; }

int16_t Desplazamiento16(int64_t valor) {
  if (valor < 0 || valor > std::numeric_limits<int16_t>::max()) return -1;
  return static_cast<int16_t>(valor);
}

// Deletes one blank before a comma that ends the text; answers whether it
// did.
bool QuitarEspacioAntesDeComaFinal(std::string& t) {
  const std::size_t n = t.size();
  if (n < 2 || t[n - 1] != ',' || t[n - 2] != ' ') return false;
  t.erase(n - 2, 1);
  return true;
}

// The output text rebuilt unit by unit as the output builders join it, with
// each unit's offsets recorded for its source word.
class Alineador {
 public:
  using TAlUnir = std::function<bool(int32_t, const TLimitesEnTexto&)>;
  // `alUnir(palabra, tramo)` hears of every unit written; answering false
  // ends the walk.
  Alineador(std::array<int16_t, kMaxAlineaciones>& inicios,
            std::array<int16_t, kMaxAlineaciones>& finales, bool reglaDeParentesis,
            TAlUnir alUnir = {})
      : inicios_(inicios),
        finales_(finales),
        reglaDeParentesis_(reglaDeParentesis),
        alUnir_(std::move(alUnir)) {}

  // `generar(k, texto)`: the text of unit k, false past the last;
  // `unir(actual, siguiente)`: the seam fix, true when it merged the two
  // (the merged text is then carried on as the next unit); `origen(k)`: the
  // source word of unit k. `siguienteIntacto`: the fix leaves the next text
  // as generated when it answers false, so that text is carried on instead
  // of being generated again (the English side's fix can change it then).
  template <typename Generar, typename Unir, typename Origen>
  void Recorrer(Generar&& generar, Unir&& unir, Origen&& origen, bool siguienteIntacto = false) {
    TTira actual(100, 100);
    TTira siguiente(100, 100);
    int32_t i = 0;
    bool hay = generar(0, actual);
    while (hay && !parado_) {
      int32_t j = i + 1;
      bool haySiguiente = generar(j, siguiente);
      while (haySiguiente && *TextoDe(siguiente) == '\0') haySiguiente = generar(++j, siguiente);
      const bool unido = haySiguiente && unir(actual, siguiente);
      Anexar(TextoDe(actual), origen(i));
      i = j;
      if (unido || (haySiguiente && siguienteIntacto)) {
        std::swap(actual, siguiente);
      } else {
        hay = haySiguiente && generar(i, actual);
      }
    }
  }

 private:
  void Anexar(const std::string& texto, int32_t palabra) {
    QuitarEspacioAntesDeComaFinal(texto_);
    // A unit of blanks only writes nothing in the translation (its blanks are
    // trimmed there), so it must not take a range of it either.
    const std::size_t primero = texto.find_first_not_of(' ');
    if (primero == std::string::npos) return;
    std::string unidad = texto.substr(primero, texto.find_last_not_of(' ') - primero + 1);
    // The English side's sentence text writes a unit that opens with its own
    // punctuation mark without a blank before it, and never two blanks in a
    // row: the offsets follow the same text.
    const bool puntuacion = reglaDeParentesis_ && std::strchr(",;:.!?", texto[0]) != nullptr;
    if (reglaDeParentesis_) {
      unidad.erase(std::unique(unidad.begin(), unidad.end(),
                               [](char a, char b) { return a == ' ' && b == ' '; }),
                   unidad.end());
    }
    const bool apertura = texto_ == "\xBF" || texto_ == "\xA1";
    // The English text of a Spanish sentence joins its units as
    // GenerarTextoIngles does.
    const bool sinBlanco = texto_.empty() ||
                           (reglaDeParentesis_ ? (texto_.back() == '(' || unidad == ")" || apertura)
                                               : UnenSinBlanco(texto_.back(), texto[0]));
    if (!sinBlanco && texto_.back() != ' ' && !puntuacion) {
      texto_ += ' ';
    }
    std::size_t inicio = texto_.size();
    texto_ += unidad;
    const std::size_t quitado = texto_.size() - 2;
    if (QuitarEspacioAntesDeComaFinal(texto_) && quitado < inicio) --inicio;
    const std::size_t fin = texto_.size() - 1;
    if (alUnir_ && !alUnir_(palabra, {static_cast<int32_t>(inicio), static_cast<int32_t>(fin)}))
      parado_ = true;
    if (palabra < 0 || palabra >= kMaxAlineaciones) return;
    const auto w = static_cast<std::size_t>(palabra);
    if (inicios_[w] != -1) return;
    inicios_[w] = Desplazamiento16(static_cast<int64_t>(inicio));
    finales_[w] = Desplazamiento16(static_cast<int64_t>(fin));
    if (inicios_[w] < 0 || finales_[w] < 0) inicios_[w] = finales_[w] = -1;
  }

  std::array<int16_t, kMaxAlineaciones>& inicios_;
  std::array<int16_t, kMaxAlineaciones>& finales_;
  bool reglaDeParentesis_;
  TAlUnir alUnir_;
  bool parado_ = false;
  std::string texto_;
};

void RecorrerSalida(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                    std::array<int16_t, kMaxAlineaciones>& inicios,
                    std::array<int16_t, kMaxAlineaciones>& finales, Alineador::TAlUnir alUnir) {
  inicios.fill(-1);
  finales.fill(-1);
  if (sesion == nullptr || sesion->TieneTokens == 0 || TraduccionEsTextoFuente(sesion)) return;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    const uint8_t formal = sesion->OpcionesDeAutor.Bytes[TOpcionesDeAutor::kTratamientoFormal];
    Alineador(inicios, finales, true, std::move(alUnir))
        .Recorrer(
            [&](int32_t k, TTira& t) {
              return ConstruirTextoDeSalidaPalabra(contexto, e, k, t, sesion->Modo, formal);
            },
            [&](TTira& a, TTira& b) {
              return CorregirContraccionesEspanolas(e->TratamientoFormal, a, b, 1);
            },
            [&](int32_t k) { return ObtenerOrigenDeDestino(e, k); });
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    const TUnidadesDeSalida unidades(esp->ArbolDeTransferencia);
    Alineador(inicios, finales, false, std::move(alUnir))
        .Recorrer([&](int32_t k, TTira& t) { return GenerarPalabraDeSalida(contexto, esp, unidades, k, t); },
                  [&](TTira& a, TTira& b) { return AjustarArticuloYToRepetido(esp, a, b); },
                  [&](int32_t k) { return ObtenerPalabraFuenteDeSalida(unidades, k); },
                  true);
  }
}

}  // namespace

void GenerarAlineacion(TArchivosDiccionario* contexto, TSesionOracion* sesion,
                       std::array<int16_t, kMaxAlineaciones>& inicios,
                       std::array<int16_t, kMaxAlineaciones>& finales) {
  RecorrerSalida(contexto, sesion, inicios, finales, {});
}

void RecorrerUnidadesDeTraduccion(
    TArchivosDiccionario* contexto, TSesionOracion* sesion,
    const std::function<bool(int32_t palabra, const TLimitesEnTexto& tramo)>& unidad) {
  std::array<int16_t, kMaxAlineaciones> inicios{};
  std::array<int16_t, kMaxAlineaciones> finales{};
  RecorrerSalida(contexto, sesion, inicios, finales, unidad);
}

int32_t ContarTokensDeSesion(TSesionOracion* sesion) {
  TColeccion* fichas = FichasDeSesion(sesion);
  return fichas == nullptr ? 0 : fichas->Count;
}

namespace {

// `cubre`, when given, holds the Spanish word covering each token.
void AlineacionDeToken(TSesionOracion* sesion, int32_t i, std::array<int16_t, kMaxAlineaciones>& inicios,
                       std::array<int16_t, kMaxAlineaciones>& finales, TAlineacionDePalabra& alineacion,
                       const std::vector<int32_t>* cubre) {
  alineacion = TAlineacionDePalabra();
  const TFicha* f = FichaDeSesion(sesion, i);
  if (f == nullptr) return;
  alineacion.InicioFuente = Desplazamiento16(f->Inicio);
  alineacion.FinFuente = Desplazamiento16(f->Fin);
  if (TraduccionEsTextoFuente(sesion)) {
    // The translation of a failed sentence is its own text.
    alineacion.InicioTraduccion = alineacion.InicioFuente;
    alineacion.FinTraduccion = alineacion.FinFuente;
    return;
  }
  int32_t palabra = -1;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    palabra = BuscarPalabraDeTokenOriginal(e, i);
    if (palabra >= ContarPalabrasDeOracion(e)) palabra = -1;
  } else if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
    if (cubre == nullptr) {
      palabra = BuscarPalabraQueCubrePosicion(esp, i);
    } else if (i >= 0 && static_cast<std::size_t>(i) < cubre->size()) {
      palabra = (*cubre)[static_cast<std::size_t>(i)];
    }
  }
  if (palabra < 0 || palabra >= kMaxAlineaciones) return;
  const auto w = static_cast<std::size_t>(palabra);
  alineacion.InicioTraduccion = inicios[w];
  alineacion.FinTraduccion = finales[w];
  inicios[w] = -1;
  finales[w] = -1;
}

}  // namespace

void ObtenerAlineacionDeToken(TSesionOracion* sesion, int32_t i,
                              std::array<int16_t, kMaxAlineaciones>& inicios,
                              std::array<int16_t, kMaxAlineaciones>& finales,
                              TAlineacionDePalabra& alineacion) {
  AlineacionDeToken(sesion, i, inicios, finales, alineacion, nullptr);
}

std::vector<TAlineacionDePalabra> ObtenerAlineacionesDeTokens(TSesionOracion* sesion,
                                                              std::array<int16_t, kMaxAlineaciones>& inicios,
                                                              std::array<int16_t, kMaxAlineaciones>& finales) {
  const int32_t n = ContarTokensDeSesion(sesion);
  // A Spanish sentence's tokens each ask which word covers them: the words'
  // readings in use are taken once for all of them.
  std::vector<int32_t> cubre;
  const std::vector<int32_t>* cubreSiHay = nullptr;
  if (EstadoIngles(sesion) == nullptr) {
    if (TRegGlobalEsp* esp = EstadoEspanol(sesion)) {
      cubre = PalabrasQueCubrenPosiciones(esp, n);
      cubreSiHay = &cubre;
    }
  }
  std::vector<TAlineacionDePalabra> alineaciones(static_cast<std::size_t>(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) {
    AlineacionDeToken(sesion, i, inicios, finales, alineaciones[static_cast<std::size_t>(i)], cubreSiHay);
  }
  return alineaciones;
}

int32_t ContarEntradasDeConsulta(TSesionOracion* sesion) {
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    return e->LecturasPorPalabra == nullptr ? 0 : e->LecturasPorPalabra->Count;
  }
  if (TRegGlobalEsp* e = EstadoEspanol(sesion)) {
    return e->TablaOriginal == nullptr ? 0 : e->TablaOriginal->Count;
  }
  return 0;
}

bool EntradaHalladaEnDiccionario(TSesionOracion* sesion, int32_t i) {
  if (i < 0 || i >= ContarEntradasDeConsulta(sesion)) return false;
  if (TRegGlobalIng* e = EstadoIngles(sesion)) {
    // The possessive ending is no word of the dictionary: the possessive
    // rules read it and write "de" before the owner.
    const TFicha* ficha = FichaDeSesion(sesion, i);
    if (ficha != nullptr && CompararConApostrofos(TextoDe(ficha->Texto), "'s") == 0) return true;
    const auto* acepciones =
        static_cast<const TColeccion*>(e->LecturasPorPalabra->ObtenerEn(static_cast<uint16_t>(i)));
    if (acepciones == nullptr) return false;
    for (int32_t j = 0; j < acepciones->Count; ++j) {
      const auto* a =
          static_cast<const TAcepcion*>(acepciones->ObtenerEn(static_cast<uint16_t>(j)));
      if (a == nullptr) continue;
      const int32_t posicion = a->Registro().PosicionInglesa;
      if (posicion != -1 && posicion != -113) return true;
      // A hyphen compound stands for its parts, which the analysis reads as
      // words of their own ("gap-year": "gap-", "year") and this list
      // reports one by one.
      if (a->Registro().MarcaDeSegmento != 0 && a->Registro().ClaseDeSegmento != 0) return true;
    }
    return false;
  }
  if (TRegGlobalEsp* e = EstadoEspanol(sesion)) {
    // A word inside a dictionary expression that begins at an earlier word
    // ("obstante" in "no obstante") is read through that expression.
    if (HayExpresionQueAlcanza(e, i)) return true;
    // Entry i of the original table: the current table has joined the words
    // of multi-word readings, so its indexes no longer follow the tokens.
    const auto* lecturas =
        static_cast<const TColeccion*>(e->TablaOriginal->ObtenerEn(static_cast<uint16_t>(i)));
    for (int32_t r = 0; lecturas != nullptr && r < lecturas->Count; ++r) {
      const TLecturaEsp* l = LecturaDeColeccion(lecturas, r);
      if (l == nullptr) continue;
      if (l->PosicionEspanola != -1) return true;
      // A number written in words or a date is read by rule and carries its
      // English text ("dos": "two"); an unknown word's reading carries its own.
      if (l->HechaPorElMotor != 0 && TextoDe(l->FormaInglesa)[0] != '\0' &&
          std::strcmp(TextoDe(l->FormaInglesa), TextoDe(l->FormaEspanola)) != 0)
        return true;
    }
  }
  return false;
}

void ObtenerTextoDeTokenDeSesion(TSesionOracion* sesion, int32_t i, std::string& texto) {
  const TFicha* f = FichaDeSesion(sesion, i);
  texto = f == nullptr ? "" : TextoDe(f->Texto);
}

void ReunirPalabrasNoTraducidas(TSesionOracion* sesion, std::vector<std::string>& lista) {
  const int32_t n = ContarEntradasDeConsulta(sesion);
  // Each token's text is read once: the pass-through test also asks its neighbours'.
  std::vector<std::string> textos(static_cast<std::size_t>(std::max(n, 0)));
  for (int32_t i = 0; i < n; ++i) ObtenerTextoDeTokenDeSesion(sesion, i, textos[i]);
  const std::string ninguno;
  for (int32_t i = 0; i < n; ++i) {
    if (EsPalabraQueSePasaTalCual(textos[i], i > 0 ? textos[i - 1] : ninguno, i + 1 < n ? textos[i + 1] : ninguno)) {
      continue;
    }
    std::string palabra = textos[i];
    if (palabra.size() > kMaxLargoNoTraducida) palabra.resize(kMaxLargoNoTraducida);
    if (palabra.empty()) continue;
    // A run of one sign ("--") is that sign.
    const bool corrida = palabra.find_first_not_of(palabra[0]) == std::string::npos;
    const bool signo = std::any_of(std::begin(kSignosSueltos), std::end(kSignosSueltos), [&](const char* s) {
      return palabra == s || (corrida && s[1] == '\0' && palabra[0] == s[0]);
    });
    if (signo || EntradaHalladaEnDiccionario(sesion, i)) continue;
    lista.push_back(std::move(palabra));
  }
}

void QuitarEspaciosAntesDeComas(TTira& texto, bool todos) {
  if (texto.Data == nullptr) return;
  std::string t = texto.Data;
  bool cambio = false;
  if (!todos) {
    cambio = QuitarEspacioAntesDeComaFinal(t);
  } else {
    for (std::size_t p = t.size(); p-- > 1;) {
      if (t[p] == ',' && t[p - 1] == ' ') {
        t.erase(p - 1, 1);
        cambio = true;
      }
    }
  }
  if (cambio) texto.AssignString(t);
}

void InformarErrorDeTraduccion(TSesionOracion*, int32_t) {}

}  // namespace parlino
