// generar_verbos: writes verbos.dic, the conjugation library's data file,
// from the text tables in formbank32/data. The build runs it; a database
// builder runs it with --posiciones to add the database's Spanish verbs.
// The dictionary's extraction asks it for the class of every Spanish verb and
// the irregular-verb code of every English verb, so that the dictionary holds
// what the library's own tables say.
//
//   generar_verbos --datos DIR [--posiciones FILE] --salida FILE
//   generar_verbos --datos DIR --clase VERB...    "verb TAB class" (- no verb)
//   generar_verbos --datos DIR --ingles VERB...   "verb TAB code TAB homonym"
//
// A verb may be a phrase: a Spanish one is classed by its verb (ponerse rojo,
// arreglárselas: poner, arreglar), an English one by its first word (give up).
// The English code is 0 for a regular verb; homonym 1 means a regular verb
// shares the base (lie: lied), so that an entry of it may rightly carry 0.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/Cp1252.h"
#include "common/FlujoDeDatos.h"
#include "formbank32/ConjugacionEspanola.h"
#include "formbank32/FrasesEspanolas.h"
#include "formbank32/FuentesDeTablas.h"

using namespace parlino;
using namespace parlino::formbank;

namespace {

constexpr const char* kUso =
    "usage: generar_verbos --datos DIR [--posiciones FILE] --salida FILE\n"
    "       generar_verbos --datos DIR --clase VERB...\n"
    "       generar_verbos --datos DIR --ingles VERB...\n";

int Uso() {
  std::fputs(kUso, stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::fputs(kUso, stdout);
      std::fputs("\n"
                 "Writes verbos.dic from the text tables of DIR (with the database's\n"
                 "verbs of FILE, \"infinitive TAB position [TAB class]\" lines), or prints\n"
                 "the class of Spanish verbs (\"verb TAB class\", - no verb) or the\n"
                 "irregular code of English verbs (\"verb TAB code TAB homonym\").\n"
                 "Exit status: 0 done, 1 failed, 2 wrong arguments.\n",
                 stdout);
      return 0;
    }
  }
  std::filesystem::path datos, posiciones, salida;
  std::vector<std::string> clases;
  bool ingles = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--clase" || a == "--ingles") {
      ingles = a == "--ingles";
      for (++i; i < argc; ++i) clases.push_back(argv[i]);
      break;
    }
    if (i + 1 >= argc) return Uso();
    if (a == "--datos") datos = argv[++i];
    else if (a == "--posiciones") posiciones = argv[++i];
    else if (a == "--salida") salida = argv[++i];
    else return Uso();
  }
  if (datos.empty() || (salida.empty() && clases.empty())) return Uso();

  FuentesDeTablas fuentes = FuentesDeCarpeta(datos);
  fuentes.posiciones = posiciones;
  TablasDeConjugacion tablas;
  std::string error;
  if (!LeerTablasDeTexto(fuentes, tablas, &error)) {
    std::fprintf(stderr, "generar_verbos: %s\n", error.c_str());
    return 1;
  }
  if (!clases.empty()) {
    ConjugadorEspanol conjugador(tablas);
    for (const std::string& v : clases) {
      std::string texto = Utf8ToCp1252(v);
      if (ingles) {
        std::string primera = texto.substr(0, texto.find(' '));
        for (char& c : primera) {
          if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        }
        const IrregularIngles* irregular = tablas.IrregularPorBase(primera);
        std::printf("%s\t%d\t%d\n", v.c_str(), irregular ? irregular->codigo : 0,
                    irregular && irregular->homonimoRegular ? 1 : 0);
        continue;
      }
      ConjugadorDeFrases::Verbo verbo;
      if (ConjugadorDeFrases::AnalizarVerbo(texto, verbo)) {
        std::printf("%s\t%d\n", v.c_str(), conjugador.Clasificar(verbo.infinitivo));
      } else {
        std::printf("%s\t-\n", v.c_str());
      }
    }
    return 0;
  }

  std::vector<std::uint8_t> bytes = tablas.Escribir();
  // What the library will read must read back to the same tables.
  FlujoEnMemoria copia(bytes, true);
  TablasDeConjugacion releidas;
  if (!releidas.Leer(copia, &error) || releidas.Escribir() != bytes) {
    std::fprintf(stderr, "generar_verbos: the file does not read back: %s\n", error.c_str());
    return 1;
  }
  std::filesystem::path temporal = salida;
  temporal += ".tmp";
  {
    std::ofstream f(temporal, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
      std::fprintf(stderr, "generar_verbos: cannot write %s\n", temporal.string().c_str());
      return 1;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporal, salida, ec);
  if (ec) {
    std::fprintf(stderr, "generar_verbos: cannot write %s: %s\n", salida.string().c_str(),
                 ec.message().c_str());
    return 1;
  }
  return 0;
}
