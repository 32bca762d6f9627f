// Every row of the engine's end-to-end tables is translated through the
// entry over the bundled dictionary. A row with an empty "waits for" column
// must give one of its accepted translations; a row that still waits must
// not, so that it is promoted as soon as the routines it names land.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "testing/engine/DictionaryFixture.h"
#include "tools/SentenceLines.h"

namespace parlino {
namespace {

struct Fila {
  int linea = 0;
  std::string fuente;
  std::vector<std::string> aceptadas;
  std::string espera;
};

std::vector<std::string> Partir(const std::string& texto, char separador) {
  std::vector<std::string> partes;
  std::string::size_type inicio = 0;
  for (;;) {
    const auto fin = texto.find(separador, inicio);
    partes.push_back(texto.substr(inicio, fin - inicio));
    if (fin == std::string::npos) return partes;
    inicio = fin + 1;
  }
}

// Lines starting with "#" are comments; the column line is one of them.
std::vector<Fila> LeerTabla(const std::string& ruta) {
  std::ifstream archivo(ruta);
  EXPECT_TRUE(archivo) << "cannot read " << ruta;
  std::vector<Fila> filas;
  std::string texto;
  for (int numero = 1; std::getline(archivo, texto); ++numero) {
    if (!texto.empty() && texto.back() == '\r') texto.pop_back();
    if (texto.empty() || texto[0] == '#') continue;
    const auto columnas = Partir(texto, '\t');
    if (columnas.size() < 2) {
      ADD_FAILURE() << ruta << ":" << numero << ": a row needs a sentence and its translations";
      continue;
    }
    Fila f;
    f.linea = numero;
    f.fuente = columnas[0];
    f.aceptadas = Partir(columnas[1], '|');
    if (columnas.size() > 3) f.espera = columnas[3];
    if (f.espera.find_first_not_of(" ,") == std::string::npos) f.espera.clear();
    filas.push_back(std::move(f));
  }
  return filas;
}

void TraducirTabla(const std::string& nombre, uint8_t direccion) {
  prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  ASSERT_TRUE(diccionario.Abierto());
  const std::string ruta = std::string(PARLINO_END_TO_END_TABLES) + "/" + nombre;
  const auto filas = LeerTabla(ruta);
  int pendientes = 0;
  for (const Fila& f : filas) {
    // A row of several sentences is cut into phrases as a document is.
    TContextoOracion contexto{};
    OracionTraducida salida;
    const std::string obtenida = LineaPlanaPorFrases(
        diccionario.Contexto(), direccion, f.fuente, [&](const OracionDeEntrada& oracion) {
          TraducirOracionDeEntrada(diccionario.Contexto(), oracion, direccion, 1, contexto, salida);
          return salida.Traduccion();
        });
    bool aceptada = false;
    for (const auto& a : f.aceptadas) aceptada = aceptada || a == obtenida;
    const std::string donde = nombre + ":" + std::to_string(f.linea) + ": " + f.fuente;
    if (f.espera.empty()) {
      EXPECT_TRUE(aceptada) << donde << "\n  got: " << obtenida << "\n  accepted: "
                            << f.aceptadas.front();
    } else if (aceptada) {
      ADD_FAILURE() << donde << "\n  passes now: empty its \"waits for\" column";
    } else {
      ++pendientes;
      std::cout << "waiting: " << donde << " -> " << obtenida << " (waits for " << f.espera
                << ")\n";
    }
  }
  std::cout << nombre << ": " << filas.size() - static_cast<std::size_t>(pendientes)
            << " rows checked, " << pendientes << " waiting\n";
}

TEST(EndToEndTables, EnglishToSpanish) { TraducirTabla("english-spanish.tsv", 1); }

TEST(EndToEndTables, SpanishToEnglish) { TraducirTabla("spanish-english.tsv", 0); }

}  // namespace
}  // namespace parlino
