// A large document translated once and then again, with live spelling on,
// in a shown main window, with an engine that costs nothing: what the window
// spends per phrase when each is written over an earlier translation (the
// re-run) against writing it at the end (the first run), and how long the
// command holds the window in all.
#include <QApplication>
#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextEdit>
#include <benchmark/benchmark.h>

#include "bench/WindowBench.h"
#include "platform/Spelling.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"

namespace parlino {
namespace {

using windowbench::EchoEngine;

// Paragraphs of five phrases, with a word no speller knows in each.
QString Document(int64_t phrases) {
  return windowbench::PhraseParagraphs(phrases, "The zorblat number %1 runs in the park.");
}

struct Window {
  EchoEngine engine;
  TfrPrincipal w;
  explicit Window(const QString& text, platform::Speller* speller) {
    w.SetEngine(&engine);
    w.resize(1200, 800);
    w.show();
    TSpellDoubleEditor* e = w.ActiveEditor();
    e->SetAddictSpellEnglish(speller);
    e->SetAddictSpellSpanish(speller);
    e->SetAddictLiveSpelling(true);
    e->SourceEdit->setPlainText(text);
    QApplication::processEvents();
  }
  void RunFromTheStart() {
    QTextCursor c = w.ActiveEditor()->SourceEdit->textCursor();
    c.setPosition(0);
    w.ActiveEditor()->SourceEdit->setTextCursor(c);
    w.acTranslationAutomaticallyExecute();
  }
};

void Run(benchmark::State& state, bool again) {
  const QString text = Document(state.range(0));
  std::unique_ptr<platform::Speller> speller = platform::Speller::Open("english.adm", "");
  if (!speller) {
    state.SkipWithError("no English spelling dictionary");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    Window window(text, speller.get());
    if (again) window.RunFromTheStart();
    state.ResumeTiming();
    window.RunFromTheStart();
  }
  state.counters["phrases/s"] =
      benchmark::Counter(static_cast<double>(state.range(0) * state.iterations()), benchmark::Counter::kIsRate);
}

void FirstRun(benchmark::State& state) { Run(state, false); }
void Rerun(benchmark::State& state) { Run(state, true); }

BENCHMARK(FirstRun)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(Rerun)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) { return parlino::windowbench::RunWindowBenchmarks(argc, argv); }
