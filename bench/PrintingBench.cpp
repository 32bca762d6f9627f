// The program's own printing without a printer: the page layout of a long
// pane, and the collection of a document's paired sentences, with a printer
// and an engine that cost nothing.
#include <QApplication>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include "qtxpro/base/Common_Structures.h"
#include "bench/WindowBench.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/Printing.h"

namespace parlino {
namespace {

// Letter paper at 600 dots per inch that draws nothing.
struct NullTarget : TPrintTarget {
  int pages = 0;
  QSize PhysicalPageSize() const override { return {5100, 6600}; }
  QPoint PhysicalOffset() const override { return {100, 100}; }
  int ResolutionX() const override { return 600; }
  int ResolutionY() const override { return 600; }
  void SetJobTitle(const QString&) override {}
  bool BeginJob() override { return true; }
  void NewSheet() override {}
  void DrawRange(const TPaneLayout&, int, int, const QRect&, const QPoint&) override { ++pages; }
  void EndJob() override {}
};

using windowbench::EchoEngine;

QString Phrases(int64_t count) {
  return windowbench::PhraseParagraphs(count, "Phrase number %1 of the document to print.");
}

void Paginate(benchmark::State& state) {
  // About 300 pages: some 45 lines a page, one line of ten phrases each.
  TfrPrincipal window;
  auto* target = new NullTarget;
  window.SetPrintTarget(std::unique_ptr<TPrintTarget>(target));
  window.ShowPrintDialog = [](TPrintSettings&) { return false; };
  window.ActiveEditor()->SourceEdit->setPlainText(Phrases(state.range(0)));
  for (auto _ : state) window.ImprimirEditor(window.ActiveEditor()->SourceEdit, "Long", false);
  state.counters["pages"] = static_cast<double>(window.UltimaTablaDePaginas.size());
}
BENCHMARK(Paginate)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

void PairedSentences(benchmark::State& state) {
  EchoEngine engine;
  for (auto _ : state) {
    state.PauseTiming();
    TfrPrincipal window;
    window.SetEngine(&engine);
    window.SetPrintTarget(std::make_unique<NullTarget>());
    window.ShowPrintDialog = [](TPrintSettings&) { return false; };
    window.ActiveEditor()->SourceEdit->setPlainText(Phrases(state.range(0)));
    window.acTranslationAutomaticallyExecute();
    state.ResumeTiming();
    window.actionPrintSentenceBySentenceExecute();
  }
  state.counters["phrases/s"] =
      benchmark::Counter(static_cast<double>(state.range(0) * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PairedSentences)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::windowbench::RunWindowBenchmarks(argc, argv); }
