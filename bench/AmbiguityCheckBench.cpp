// The ambiguity check's walk over a Spanish text of 10,000 words on the
// bundled dictionary, every question answered "Ignore": what the walk, the
// candidate search and the dialog's filling cost per word.
#include <QApplication>
#include <QTemporaryDir>
#include <QTextEdit>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/ui/AmbiguityCheck.h"

namespace parlino {
namespace {

// Thirteen words a sentence, five of them with a confusable pair.
constexpr const char* kSentence =
    "El ano de la casa es como una ola que viene cuando llueve. ";

void AmbiguityWalk(benchmark::State& state) {
  QString text;
  // Whole sentences are added until the count reaches the argument, so the text is rounded up:
  // 10,000 gives 770 sentences, or 10,010 words.
  for (int64_t words = 0; words < state.range(0); words += 13) text += QString::fromUtf8(kSentence);
  QTextEdit pane;
  int64_t asked = 0;
  TAmbiguityCheckHooks hooks;
  // Answers in place of the dialog, so the walk runs without a user; asked adds up over all the
  // iterations.
  hooks.ShowDialog = [&asked](TFormAmbiguityCheckDialog&) {
    ++asked;
    return TFormAmbiguityCheckDialog::kIgnore;
  };
  for (auto _ : state) {
    // Each walk starts from the same fresh text, and setting it stays out of the timed part.
    state.PauseTiming();
    pane.setPlainText(text);
    state.ResumeTiming();
    RunAmbiguityCheck(ArchivosDiccionario, std::string(PARLINO_BUNDLED_DATABASE) + "/", true, true,
                      true, true, pane, false, hooks);
  }
  state.counters["words/s"] =
      benchmark::Counter(static_cast<double>(state.range(0) * state.iterations()), benchmark::Counter::kIsRate);
  // The total is divided by the iterations: 9,000 questions over three walks would show as 3,000.
  state.counters["asked"] = static_cast<double>(asked) / static_cast<double>(state.iterations());
}
BENCHMARK(AmbiguityWalk)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) {
  // Qt picks its platform plugin when the application object is built, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QTemporaryDir user;
  using namespace parlino;
  FileLocations[FileLocation::UserDatabases] = user.path().toStdString() + "/";
  // The chain stops at the first failure, so the files are opened only once both libraries are
  // bound.
  if (!BindDictionaryLibrary(PARLINO_LIBRARIES) || !BindConjugationLibrary(PARLINO_LIBRARIES) ||
      !OpenDatabaseFiles(std::string(PARLINO_BUNDLED_DATABASE) + "/",
                         FileLocations[FileLocation::UserDatabases], ArchivosDiccionario)) {
    std::fprintf(stderr, "AmbiguityCheckBench: cannot open the bundled dictionary\n");
    return 1;
  }
  BuildUserIndexes(ArchivosDiccionario);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Undoes the setup in reverse: the indexes go before the files are closed.
  FreeUserIndexes();
  CloseDatabaseFiles(ArchivosDiccionario);
  return 0;
}
