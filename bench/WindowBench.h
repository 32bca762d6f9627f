// What the benchmarks of the main window share: an engine that costs nothing,
// so that only the window's own work is measured, and the program around
// the benchmarks (a Qt application on the offscreen platform unless another
// is set, the general options at their defaults).
#pragma once

#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/PhraseAnalysis.h"
#include "qtxpro/ui/TranslationEngine.h"

namespace parlino::windowbench {

// Gives every phrase back as its translation, aligned as one unit.
struct EchoEngine : TTranslationEngine {
  void BeginRun() override {}
  void TranslatePhrase(const std::string& phrase, char, bool, bool, TPhraseTranslation& r) override {
    r.Translation = phrase;
    r.Alignment.push_back({0, static_cast<int>(phrase.size()) - 1, 0, static_cast<int>(phrase.size()) - 1});
  }
  void ResetSentenceContext() override {}
  std::unique_ptr<TPhraseAnalysis> CreateAnalysis(const TAnalysisRequest&, int32_t& error) override {
    error = 0;
    return nullptr;
  }
  void EndAnalysis(std::unique_ptr<TPhraseAnalysis>& analysis, bool) override { analysis.reset(); }
};

// `count` phrases made from `phrase` (its %1 the phrase's number), five to
// a paragraph.
inline QString PhraseParagraphs(int64_t count, const char* phrase) {
  QString text;
  for (int64_t i = 0; i < count; ++i) {
    text += QString(phrase).arg(i);
    text += (i % 5 == 4) ? "\n" : " ";
  }
  return text;
}

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  SetDefaultQTXGeneralOptions(QTXGeneralOptions);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}

}  // namespace parlino::windowbench
