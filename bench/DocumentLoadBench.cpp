// Loading documents into a pane: rich text of many short runs (alternating
// bold and plain), and HTML documents of N elements either nested N deep
// (refused past the nesting limit) or side by side. Times grow with N; the
// nested case stays as cheap as the flat one. "peak_MB" is the process's
// peak resident size after the case.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

#include "platform/RichText.h"
#include "qtxpro/ui/DocumentFiles.h"
#include "qtxpro/ui/PaneText.h"

namespace parlino {
namespace {

void Pico(benchmark::State& estado) {
  rusage uso{};
  ::getrusage(RUSAGE_SELF, &uso);
  estado.counters["peak_MB"] = static_cast<double>(uso.ru_maxrss) / 1024.0;
  estado.SetComplexityN(estado.range(0));
}

void BM_TramosAlternos(benchmark::State& estado) {
  platform::RichParagraph p;
  for (int64_t i = 0; i < estado.range(0); ++i) {
    platform::RichRun r;
    r.text = "word ";
    r.bold = i % 2 == 0;
    p.runs.push_back(r);
  }
  platform::RichDocument rico;
  rico.paragraphs.push_back(p);
  for (auto _ : estado) {
    QTextEdit pane;
    pane.resize(800, 600);
    PonerTextoRico(*pane.document(), rico);
    benchmark::DoNotOptimize(pane.document()->documentLayout()->documentSize());
  }
  Pico(estado);
}
BENCHMARK(BM_TramosAlternos)->RangeMultiplier(4)->Range(3000, 192000)->Unit(benchmark::kMillisecond)->Complexity();

void Html(benchmark::State& estado, const char* etiqueta, bool anidado) {
  QTemporaryDir carpeta;
  const QString ruta = carpeta.filePath("page.html");
  {
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) {
      estado.SkipWithError("cannot write the page");
      return;
    }
    const QByteArray abre = QByteArray("<") + etiqueta + ">";
    const QByteArray cierra = QByteArray("</") + etiqueta + ">";
    const auto n = static_cast<qsizetype>(estado.range(0));
    f.write("<html><body>");
    f.write(anidado ? abre.repeated(n) + "x" + cierra.repeated(n) : (abre + "x" + cierra).repeated(n));
    f.write("</body></html>");
  }
  for (auto _ : estado) {
    QTextEdit pane;
    pane.resize(800, 600);
    QString error;
    benchmark::DoNotOptimize(ReadPaneFile(pane, ruta, false, true, error));
    benchmark::DoNotOptimize(pane.document()->documentLayout()->documentSize());
  }
  Pico(estado);
}

void BM_DivAnidados(benchmark::State& estado) { Html(estado, "div", true); }
BENCHMARK(BM_DivAnidados)->RangeMultiplier(4)->Range(250, 64000)->Unit(benchmark::kMillisecond)->Complexity();
void BM_NegritasAnidadas(benchmark::State& estado) { Html(estado, "b", true); }
BENCHMARK(BM_NegritasAnidadas)->RangeMultiplier(4)->Range(250, 64000)->Unit(benchmark::kMillisecond)->Complexity();
void BM_DivSeguidos(benchmark::State& estado) { Html(estado, "div", false); }
BENCHMARK(BM_DivSeguidos)->RangeMultiplier(4)->Range(250, 64000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
