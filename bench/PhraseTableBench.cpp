// Splitting a multi-megabyte document into phrases, and writing and reading
// its phrase-pair file (with the period check) at 10,000 phrases.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "qtxpro/document/PhrasePairFile.h"
#include "qtxpro/document/PhraseTable.h"

namespace parlino {
namespace {

// Paragraphs of ordinary prose: sentences of varied length, abbreviations,
// numbers, a quotation, line ends between paragraphs.
std::string Document(std::size_t bytes) {
  static const char* const kSentences[] = {
      "The committee met on Tuesday to review the budget for the coming year. ",
      "Mr. Smith, who chairs it, asked for 3.5 percent more than last time! ",
      "Nobody objected; the vote was quick. ",
      "Was that wise? \"We shall see,\" said the treasurer. ",
      "Costs rose in the second quarter (mostly for energy and transport) and fell again in the "
      "third, when the new contracts took effect across all of the regional offices. ",
  };
  std::string text;
  // The loop below stops once the text has reached `bytes`, so the result can run over by one
  // sentence and a line end. The longest sentence is under 200 characters, so the spare 256 bytes
  // spare the string a reallocation.
  text.reserve(bytes + 256);
  std::size_t i = 0;
  while (text.size() < bytes) {
    text += kSentences[i % 5];
    // Five sentences against paragraphs of seven: the first paragraph takes sentences 0 to 4, then
    // 0 and 1, and the second starts at 7 % 5 = 2. The whole pattern repeats after 35 sentences.
    if (++i % 7 == 0) text += "\r\n";
  }
  return text;
}

void BM_SplitIntoPhrases(benchmark::State& state) {
  const std::string text = Document(static_cast<std::size_t>(state.range(0)));
  int32_t phrases = 0;
  for (auto _ : state) {
    // A new table in each pass keeps phrases of one pass from reaching the next; making and
    // releasing it is part of the measured time, as is the check for wrapped lines, whose answer
    // the splitter needs.
    auto table = CrearTablaDeFrases();
    const bool wrapped = TextoConLineasPartidas(nullptr, 1, text);
    DividirEnFrases(nullptr, *table, text, false, wrapped, 1);
    phrases = table->Cantidad;
    benchmark::DoNotOptimize(phrases);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
  state.counters["phrases"] = phrases;
}
BENCHMARK(BM_SplitIntoPhrases)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);

struct TenThousandPhrases {
  std::string source;
  std::string translation;
  // Default initializers create the tables before the constructor body runs, which then has both
  // the texts and the tables to work with.
  PTablaDeFrases sourceTable = CrearTablaDeFrases();
  PTablaDeFrases translationTable = CrearTablaDeFrases();
  std::string file;

  TenThousandPhrases() {
    for (int i = 0; i < 10000; ++i) {
      source += "Sentence number " + std::to_string(i) + " ends here. ";
      translation += "La frase numero " + std::to_string(i) + " acaba aqui. ";
    }
    // The texts hold no line ends, so the wrapped flag is passed as false without a check. The
    // last argument is 1 for the English text and 0 for the Spanish one.
    DividirEnFrases(nullptr, *sourceTable, source, false, false, 1);
    DividirEnFrases(nullptr, *translationTable, translation, false, false, 0);
    // The process id keeps two runs apart, but objects within one process share this name, and the
    // destructor removes the file, so two of them must not be alive together.
    file = (std::filesystem::temp_directory_path() / ("bench-" + std::to_string(::getpid()) + ".qtx")).string();
  }
  ~TenThousandPhrases() { std::filesystem::remove(file); }
};

void BM_WritePhrasePairFile(benchmark::State& state) {
  TenThousandPhrases d;
  for (auto _ : state) {
    GuardarArchivoDeFrases(TOpcionesDeDocumento{}, d.sourceTable.get(), d.translationTable.get(), d.source,
                           d.translation, d.file);
  }
  state.counters["phrases"] = d.sourceTable->Cantidad;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(d.file));
}
BENCHMARK(BM_WritePhrasePairFile)->Unit(benchmark::kMillisecond);

void BM_ReadPhrasePairFileWithPeriodCheck(benchmark::State& state) {
  TenThousandPhrases d;
  // Written once before the loop, so that the timing covers reading alone.
  GuardarArchivoDeFrases(TOpcionesDeDocumento{}, d.sourceTable.get(), d.translationTable.get(), d.source,
                         d.translation, d.file);
  for (auto _ : state) {
    TOpcionesDeDocumento o;
    // Both pointers start out null in every pass, so the test after the load sees what this load
    // set and not a table left from an earlier one.
    PTablaDeFrases a, b;
    CargarArchivoDeFrases(o, a, b, d.source, d.translation, d.file);
    if (!a || !b) state.SkipWithError("the tables did not pass the period check");
  }
}
BENCHMARK(BM_ReadPhrasePairFileWithPeriodCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

BENCHMARK_MAIN();
