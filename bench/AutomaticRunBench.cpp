// An automatic run of the main window over a document of N phrases with an
// engine that costs nothing: what the window itself spends per phrase
// (splitting, selecting, writing and formatting the translation).
#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include "qtxpro/base/Common_Structures.h"
#include "bench/WindowBench.h"
#include "qtxpro/ui/MainWindow.h"

namespace parlino {
namespace {

using windowbench::EchoEngine;

void AutomaticRun(benchmark::State& state) {
  // Paragraphs of five phrases, as in a letter.
  const QString text = windowbench::PhraseParagraphs(state.range(0), "Phrase number %1 of the run.");
  EchoEngine engine;
  for (auto _ : state) {
    state.PauseTiming();
    TfrPrincipal window;
    window.SetEngine(&engine);
    window.ActiveEditor()->SourceEdit->setPlainText(text);
    state.ResumeTiming();
    window.acTranslationAutomaticallyExecute();
  }
  state.counters["phrases/s"] =
      benchmark::Counter(static_cast<double>(state.range(0) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(AutomaticRun)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::windowbench::RunWindowBenchmarks(argc, argv); }
