// The main window's automatic run over the real engine and the bundled
// dictionary: a document of about 10,000 English words (the sentences of the
// end-to-end table, over and over, five to a paragraph) translated as the
// user's "translate automatically" does, progress window included. Reports
// the run's time and words per second; run it pinned to one core
// (taskset -c 0) for the one-core figure.
#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/base/Common_Structures.h"
#include "bench/WindowBench.h"
#include "qtxpro/ui/MainWindow.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

constexpr int kPalabrasDelDocumento = 10000;

// The document and its count of words (runs of characters between blanks).
QString Documento(int& palabras) {
  std::ifstream tabla(std::string(PARLINO_END_TO_END_TABLES) + "/english-spanish.tsv");
  std::vector<QString> oraciones;
  for (std::string linea; std::getline(tabla, linea);) {
    if (linea.empty() || linea[0] == '#') continue;
    oraciones.push_back(QString::fromStdString(linea.substr(0, linea.find('\t'))));
  }
  QString texto;
  palabras = 0;
  for (std::size_t k = 0; !oraciones.empty() && palabras < kPalabrasDelDocumento; ++k) {
    const QString& o = oraciones[k % oraciones.size()];
    palabras += static_cast<int>(o.split(' ', Qt::SkipEmptyParts).size());
    texto += o;
    texto += (k % 5 == 4) ? "\n" : " ";
  }
  return texto;
}

void BM_EjecucionAutomatica(benchmark::State& state) {
  prueba::DiccionarioDePrueba diccionario(PARLINO_BUNDLED_DATABASE);
  if (!diccionario.Abierto()) {
    state.SkipWithError("cannot open the bundled dictionary " PARLINO_BUNDLED_DATABASE);
    return;
  }
  // The document is English: the run goes English to Spanish whatever the
  // options' default direction is.
  GeneralOptions.EnglishToSpanish = true;
  int palabras = 0;
  const QString texto = Documento(palabras);
  TWorkbenchEngine engine(diccionario.Contexto());
  for (auto _ : state) {
    state.PauseTiming();
    TfrPrincipal window;
    window.SetEngine(&engine);
    window.ActiveEditor()->SourceEdit->setPlainText(texto);
    window.show();
    state.ResumeTiming();
    window.acTranslationAutomaticallyExecute();
  }
  state.counters["words"] = palabras;
  state.counters["words/s"] = benchmark::Counter(
      static_cast<double>(palabras) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EjecucionAutomatica)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::windowbench::RunWindowBenchmarks(argc, argv); }
