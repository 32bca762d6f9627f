#include "tools/SentenceLines.h"

#include <istream>
#include <ostream>

#include "common/Cp1252.h"
#include "qtxpro/engine/entry/SentenceContext.h"

namespace parlino {

OracionDeEntrada LeerOracionDeLinea(std::string_view lineaUtf8) {
  OracionDeEntrada o;
  o.texto = Utf8ToCp1252(lineaUtf8);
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

std::string LineaPlana(std::string_view traduccion, char signo) {
  TTira texto(1, 64);
  texto.AssignString(std::string(traduccion));
  QuitarEspaciosAntesDeComas(texto, true);
  std::string linea = texto.Data;
  for (char& c : linea) {
    if (static_cast<unsigned char>(c) < 0x20 && c != '\t') c = ' ';
  }
  if (signo != 0) linea += signo;
  return Cp1252ToUtf8(linea);
}

void TraducirLineasPlanas(std::istream& entrada, std::ostream& salida,
                          const TraductorDeOraciones& traducir) {
  std::string linea;
  while (std::getline(entrada, linea)) {
    if (!linea.empty() && linea.back() == '\r') linea.pop_back();
    if (!linea.empty()) {
      const OracionDeEntrada oracion = LeerOracionDeLinea(linea);
      salida << LineaPlana(traducir(oracion), oracion.signo);
    }
    salida << '\n';
  }
}

}  // namespace parlino
