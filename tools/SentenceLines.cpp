#include "tools/SentenceLines.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "common/CaracteresEspanoles.h"
#include "common/Cp1252.h"
#include "qtxpro/document/PhraseTable.h"
#include "qtxpro/engine/core/SentenceContext.h"

namespace parlino {

OracionDeEntrada LeerOracionDeLinea(std::string_view lineaUtf8) {
  OracionDeEntrada o;
  TTextoConAjenos convertido = Utf8ToCp1252ConAjenos(lineaUtf8);
  o.texto = std::move(convertido.Texto);
  o.ajenos = std::move(convertido.Ajenos);
  std::string& t = o.texto;
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ' || t.back() == '\t')) t.pop_back();
  if (!t.empty() && std::string_view(".?!:").find(t.back()) != std::string_view::npos) {
    o.signo = t.back();
    t.pop_back();
  }
  return o;
}

void TraducirOracionDeEntrada(TArchivosDiccionario* diccionario, const OracionDeEntrada& oracion,
                              uint8_t direccion, uint8_t modo, TContextoOracion& contexto,
                              OracionTraducida& s, bool soloTextos) {
  TOpcionesDeAutor autor;
  autor.Bytes[TOpcionesDeAutor::kAutorMasculino] = 1;
  autor.Bytes[TOpcionesDeAutor::kAutorSingular] = 1;
  constexpr uint8_t kSensibilidad = 2;
  s.noTraducidas.clear();
  TraducirOracion(diccionario, oracion.texto.c_str(), oracion.signo, direccion,
                  autor.ComoEntero(), modo, 0, 0, 0, 0, 0, 0, 0, kSensibilidad, contexto,
                  s.resultado, s.longitudFuente, s.longitudTraduccion, s.vacia, s.fuente,
                  s.traduccion, s.noTraducidas, s.numeroDeAlineaciones, s.alineacion, nullptr,
                  soloTextos);
}

std::string SalidaUtf8(std::string_view cp1252, const OracionDeEntrada& oracion) {
  TTextoConAjenos entrada;
  entrada.Texto = oracion.texto;
  entrada.Ajenos = oracion.ajenos;
  return Cp1252ToUtf8ConAjenos(cp1252, entrada);
}

std::string LineaPlana(std::string_view traduccion, const OracionDeEntrada& oracion) {
  TTira texto(1, 64);
  texto.AssignString(std::string(traduccion));
  QuitarEspaciosAntesDeComas(texto, true);
  std::string linea = texto.Data;
  for (char& c : linea) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
  }
  if (oracion.signo != 0) {
    if (SobraPuntoFinal(linea, std::string(1, oracion.signo))) linea.pop_back();
    linea += oracion.signo;
  }
  return SalidaUtf8(linea, oracion);
}

LineaEnFrases PartirLineaEnFrases(TArchivosDiccionario* contexto, uint8_t idioma,
                                  std::string_view lineaUtf8) {
  LineaEnFrases l;
  TTextoConAjenos convertido = Utf8ToCp1252ConAjenos(lineaUtf8);
  l.ajenos = std::move(convertido.Ajenos);
  std::string t = std::move(convertido.Texto);
  while (!t.empty() && (t.back() == '\r' || t.back() == ' ' || t.back() == '\t')) t.pop_back();
  // The table holds room for a whole document's phrases: made once, not per
  // line (its two arrays cost page faults on every line otherwise).
  static thread_local PTablaDeFrases tabla = CrearTablaDeFrases();
  PonerCantidadDeFrases(tabla.get(), 0);
  PonerLongitudTotal(tabla.get(), 0);
  if (t.empty() || !DividirEnFrases(contexto, *tabla, t, true, false, idioma) || tabla->Cantidad == 0) {
    l.inicio = t;
    return l;
  }
  l.inicio = t.substr(0, static_cast<std::size_t>(std::max(tabla->Inicios[0] - 1, 0)));
  for (int32_t i = 0; i < tabla->Cantidad; ++i) {
    TTira frase(1, 1);
    TTira separador(1, 1);
    char signo = 0;
    if (!TextoDeFrase(tabla.get(), i, t, frase, signo) || !TextoDeSeparador(tabla.get(), i, t, separador)) break;
    FraseDeLinea f;
    f.oracion.texto = frase.Data == nullptr ? "" : frase.Data;
    f.separador = separador.Data == nullptr ? "" : separador.Data;
    // The engine takes a sentence's own closing mark; a phrase cut at a
    // quotation mark or a blank has none.
    if (signo != 0 && std::string_view(".?!:").find(signo) != std::string_view::npos) f.oracion.signo = signo;
    // A closing quote after the sign went into the phrase ("Yes, I can."
    // reads "Yes, I can"."): the separator gives the sign in its place.
    if (signo != 0 && !f.separador.empty() && f.separador[0] == '"' && signo != '"') f.separador[0] = signo;
    l.frases.push_back(std::move(f));
  }
  // The line's last sign closes its last sentence even where the splitter's
  // sentence-end test reads the word before it as an abbreviation ("Él va."),
  // as it closes a line translated whole.
  if (!l.frases.empty()) {
    FraseDeLinea& f = l.frases.back();
    std::string& texto = f.oracion.texto;
    const std::string_view signos = ".?!:";
    if (f.oracion.signo == 0 && f.separador.empty() && texto.size() > 1 &&
        signos.find(texto.back()) != std::string_view::npos &&
        signos.find(texto[texto.size() - 2]) == std::string_view::npos) {
      f.oracion.signo = texto.back();
      f.separador = std::string(1, texto.back());
      texto.pop_back();
    }
  }
  return l;
}

std::string LineaPlanaPorFrases(TArchivosDiccionario* contexto, uint8_t idioma,
                                std::string_view lineaUtf8, const TraductorDeOraciones& traducir) {
  const LineaEnFrases l = PartirLineaEnFrases(contexto, idioma, lineaUtf8);
  std::string texto = l.inicio;
  std::string fuente = l.inicio;
  for (const FraseDeLinea& f : l.frases) {
    fuente += f.oracion.texto + f.separador;
    if (f.oracion.texto.find_first_not_of(' ') != std::string::npos) {
      TTira traduccion(1, 64);
      traduccion.AssignString(traducir(f.oracion));
      QuitarEspaciosAntesDeComas(traduccion, true);
      std::string t = traduccion.Data;
      // The engine opens every sentence with a capital; a phrase that goes on
      // after a colon or a semicolon in lower case keeps it so.
      // A Spanish opening sign stands before the phrase's first letter.
      const auto letra = f.oracion.texto.find_first_not_of(" \xBF\xA1");
      const char primera = letra == std::string::npos ? ' ' : f.oracion.texto[letra];
      if (!t.empty() && SpanishLowerCase(primera) == primera && SpanishUpCase(primera) != primera) {
        t[0] = SpanishLowerCase(t[0]);
      }
      if (SobraPuntoFinal(t, f.separador)) t.pop_back();
      texto += t;
    } else {
      texto += f.oracion.texto;
    }
    texto += f.separador;
  }
  for (char& c : texto) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
  }
  TTextoConAjenos entrada;
  entrada.Texto = fuente;
  entrada.Ajenos = l.ajenos;
  return Cp1252ToUtf8ConAjenos(texto, entrada);
}

std::string LineaConNulo(std::string_view linea, long numero) {
  if (linea.find('\0') == std::string_view::npos) return {};
  return "line " + std::to_string(numero) + ": holds a NUL character; not translated";
}

int TraducirLineasPlanas(std::istream& entrada, std::ostream& salida,
                         const TraductorDeOraciones& traducir, std::ostream& errores,
                         TArchivosDiccionario* contexto, uint8_t idioma) {
  int rechazadas = 0;
  std::string linea;
  for (long numero = 1; std::getline(entrada, linea); ++numero) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (const std::string nulo = LineaConNulo(linea, numero); !nulo.empty()) {
      errores << nulo << '\n';
      ++rechazadas;
    } else if (!linea.empty() && contexto != nullptr) {
      salida << LineaPlanaPorFrases(contexto, idioma, linea, traducir);
    } else if (!linea.empty()) {
      const OracionDeEntrada oracion = LeerOracionDeLinea(linea);
      salida << LineaPlana(traducir(oracion), oracion);
    }
    salida << '\n';
  }
  return rechazadas;
}

}  // namespace parlino
