#include "tools/SentenceLines.h"

#include <istream>
#include <ostream>
#include <string>
#include <utility>

#include "common/Cp1252.h"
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
                              OracionTraducida& s) {
  TOpcionesDeAutor autor;
  autor.Bytes[TOpcionesDeAutor::kAutorMasculino] = 1;
  autor.Bytes[TOpcionesDeAutor::kAutorSingular] = 1;
  constexpr uint8_t kSensibilidad = 2;
  s.noTraducidas.clear();
  TraducirOracion(diccionario, oracion.texto.c_str(), oracion.signo, direccion,
                  autor.ComoEntero(), modo, 0, 0, 0, 0, 0, 0, 0, kSensibilidad, contexto,
                  s.resultado, s.longitudFuente, s.longitudTraduccion, s.vacia, s.fuente,
                  s.traduccion, s.noTraducidas, s.numeroDeAlineaciones, s.alineacion, nullptr);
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
  if (oracion.signo != 0) linea += oracion.signo;
  return SalidaUtf8(linea, oracion);
}

std::string LineaConNulo(std::string_view linea, long numero) {
  if (linea.find('\0') == std::string_view::npos) return {};
  return "line " + std::to_string(numero) + ": holds a NUL character; not translated";
}

int TraducirLineasPlanas(std::istream& entrada, std::ostream& salida,
                         const TraductorDeOraciones& traducir, std::ostream& errores) {
  int rechazadas = 0;
  std::string linea;
  for (long numero = 1; std::getline(entrada, linea); ++numero) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (const std::string nulo = LineaConNulo(linea, numero); !nulo.empty()) {
      errores << nulo << '\n';
      ++rechazadas;
    } else if (!linea.empty()) {
      const OracionDeEntrada oracion = LeerOracionDeLinea(linea);
      salida << LineaPlana(traducir(oracion), oracion);
    }
    salida << '\n';
  }
  return rechazadas;
}

}  // namespace parlino
