// The dictionary window's search over the bundled dictionary, without the
// window: exact lookups that go on to the singular, the masculine and the
// base forms of the word, and a "*ing" pattern that scans the whole English
// file with the window's event loop run after every block; and the other
// tools over the same dictionary: one conjugator display (both tables) and
// the thesaurus tree of a word with many senses, with the most synonyms;
// the expression builder's combined search of a Spanish verb with all its
// conjugated forms.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "common/OptionSections.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/tools/ConjugationTables.h"
#include "qtxpro/tools/DictionarySearch.h"
#include "qtxpro/tools/ExpressionSearch.h"
#include "qtxpro/tools/ThesaurusSearch.h"

namespace parlino {
namespace {

class QuietHost : public TDictionarySearchHost {
 public:
  int Pumps = 0;
  std::string EntryText() override { return {}; }
  std::string SelectedBrowserItem() override { return {}; }
  void ProcessMessages() override {
    ++Pumps;
    QCoreApplication::processEvents();
  }
  void SearchStarted(bool) override {}
  void SearchEnded(bool, bool) override {}
  TNotFoundAnswer WordNotFound(const std::string&, bool) override { return {}; }
  void DirectionChanged() override {}
  void ResultsChanged() override {}
};

void Options(bool english) {
  SetDefaultGeneralOptions(GeneralOptions);
  GeneralOptions.EnglishToSpanish = english;
  SetDefaultToolsOptions(CommonToolOptions);
  SetDefaultDictionaryOptions(DictionaryOptions);
  DictionaryOptions.DisplayRootExpressions = false;
  SetDefaultSearchOptions(SearchOptions);
}

// Word, language: what each lookup has to go through.
void ExactLookUp(benchmark::State& state, const char* word, bool english) {
  Options(english);
  QuietHost host;
  TDictionarySearch search(host);
  for (auto _ : state) {
    TDLLList* list = search.LookUpWord(word, false);
    benchmark::DoNotOptimize(list);
    state.counters["entries"] = list == nullptr ? 0 : list->Count();
    DictionaryLibrary.TerminarBusqueda(&list);
  }
}
BENCHMARK_CAPTURE(ExactLookUp, house_exact, "house", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactLookUp, houses_plural, "houses", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactLookUp, went_base_form, "went", true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactLookUp, profesoras_feminine, "profesoras", false)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ExactLookUp, cantabamos_base_form, "cant\xE1" "bamos", false)
    ->Unit(benchmark::kMicrosecond);

// The whole search of a pattern, as the window runs it.
void PatternScan(benchmark::State& state) {
  Options(true);
  QuietHost host;
  TDictionarySearch search(host);
  for (auto _ : state) {
    search.SearchWord("*ing");
    state.counters["headwords"] = static_cast<double>(search.ListItems().size());
  }
  state.counters["pumps/search"] =
      benchmark::Counter(static_cast<double>(host.Pumps) / static_cast<double>(state.iterations()));
  state.counters["records"] = ArchivosDiccionario.EnglishRecordCount;
}
BENCHMARK(PatternScan)->Unit(benchmark::kMillisecond);

class QuietLookupHost : public TWordLookupHost {
 public:
  std::string EntryText() override { return {}; }
  std::string SelectedBrowserItem() override { return {}; }
  TNotFoundAnswer WordNotFound(const std::string&) override { return {}; }
  void DirectionChanged() override {}
  void ProcessMessages() override {}
};

// Both tables of "go" in the preterite, rebuilt as a change of option does.
void ConjugatorDisplay(benchmark::State& state) {
  Options(true);
  SetDefaultConjugateOptions(ConjugateOptions);
  QuietLookupHost host;
  TConjugationTables tables(host);
  tables.LookUpVerb("go");
  tables.ChangeTense(2);
  for (auto _ : state) {
    tables.ShowConjugation();
    benchmark::DoNotOptimize(tables.Panel(1).Rows);
  }
  state.counters["meanings"] = static_cast<double>(tables.Tabs().size());
}
BENCHMARK(ConjugatorDisplay)->Unit(benchmark::kMicrosecond);

// Every sense of "set" in both trees, with the most synonyms asked.
void ThesaurusTree(benchmark::State& state) {
  Options(true);
  SetDefaultThesaurusOptions(ThesaurusOptions);
  ThesaurusOptions.DisplayMaximumSynonyms = true;
  QuietLookupHost host;
  TThesaurusSearch search(host);
  search.SearchWord("set");
  TThesaurusTreeNode source, target;
  for (auto _ : state) search.BuildTrees(source, target);
  state.counters["senses"] = static_cast<double>(search.Tabs().size());
  state.counters["words"] = search.SourceTreeTotal() + search.TargetTreeTotal();
}
BENCHMARK(ThesaurusTree)->Unit(benchmark::kMillisecond);

class QuietBuilderHost : public TExpressionSearchHost {
 public:
  int NotFound = 0;
  std::string EntryText() override { return {}; }
  void NoPhrasesFound(const std::string&, std::uint8_t, bool, bool) override { ++NotFound; }
  void SearchStarted(bool, bool) override {}
  void SearchEnded(bool) override {}
  void PhrasesFound() override {}
  void SuspendHistory() override {}
  void ResumeHistory() override {}
};

// "dar" containing, starting and ending, with its plural, feminine and
// conjugated forms (54 persons, the gerund and the participle).
void BuilderCombinedSpanishVerb(benchmark::State& state) {
  Options(false);
  SetDefaultExpressionBuilderOptions(ExpressionBuilderOptions);
  ExpressionBuilderOptions.UseInflections = true;
  QuietBuilderHost host;
  TExpressionSearch search(host);
  for (auto _ : state) {
    search.CombinedSearch("dar");
    benchmark::DoNotOptimize(search.FoundPhrases);
  }
  state.counters["phrases"] = static_cast<double>(search.FoundPhrases.size());
}
BENCHMARK(BuilderCombinedSpanishVerb)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QTemporaryDir user;
  using namespace parlino;
  FileLocations[FileLocation::UserDatabases] = user.path().toStdString() + "/";
  if (!BindDictionaryLibrary(PARLINO_LIBRARIES) || !BindConjugationLibrary(PARLINO_LIBRARIES) ||
      !OpenDatabaseFiles(std::string(PARLINO_BUNDLED_DATABASE) + "/",
                         FileLocations[FileLocation::UserDatabases], ArchivosDiccionario)) {
    std::fprintf(stderr, "DictionarySearchBench: cannot open the bundled dictionary\n");
    return 1;
  }
  BuildUserIndexes(ArchivosDiccionario);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  FreeUserIndexes();
  CloseDatabaseFiles(ArchivosDiccionario);
  return 0;
}
