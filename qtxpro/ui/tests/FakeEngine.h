// The engine of the window tests: translates into upper case (or through a
// transform), one alignment entry per word.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "qtxpro/ui/TranslationEngine.h"
#include "testing/ui/FakePhraseAnalysis.h"

namespace parlino::testing_ui {

// Word spans [start, end] of a cp1252 text, split at blanks.
inline std::vector<std::pair<int, int>> Words(const std::string& text) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < static_cast<int>(text.size());) {
    if (text[static_cast<std::size_t>(i)] == ' ') { ++i; continue; }
    int j = i;
    while (j + 1 < static_cast<int>(text.size()) && text[static_cast<std::size_t>(j + 1)] != ' ') ++j;
    out.push_back({i, j});
    i = j + 1;
  }
  return out;
}

// Translates into upper case (or through `transform`), one alignment entry
// per word, words paired in order.
struct FakeEngine : TTranslationEngine {
  std::function<std::string(const std::string&)> transform = [](const std::string& s) {
    std::string out = s;
    for (char& c : out) if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
  };
  std::function<void(int)> onPhrase;
  // Replaces the in-order pairing of words when set.
  std::function<std::vector<TWordAlignment>(const std::string& phrase)> aligner;
  bool reportsMarkedWordsUntranslated = false;
  std::vector<std::string> phrases;
  std::vector<bool> translateFlags;  // per phrase: false asks for an interpretation
  int runs = 0;
  int endedRuns = 0;
  // Analyses: each request, the context resets and ends in order ("reset",
  // "end", "end-keep"), and how a new analysis is scripted (it may throw).
  std::vector<TAnalysisRequest> requests;
  std::vector<std::string> contextCalls;
  std::function<void(prueba::FakePhraseAnalysis&, const TAnalysisRequest&)> scriptAnalysis;
  prueba::FakePhraseAnalysis* lastAnalysis = nullptr;
  void BeginRun() override { ++runs; }
  void EndRun() override { ++endedRuns; }
  void TranslatePhrase(const std::string& phrase, char, bool, bool translate, TPhraseTranslation& r) override {
    phrases.push_back(phrase);
    translateFlags.push_back(translate);
    r.Source = phrase;
    r.Translation = transform(phrase);
    const auto from = Words(phrase);
    const auto to = Words(r.Translation);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
      r.Alignment.push_back({from[i].first, from[i].second, to[i].first, to[i].second});
    }
    if (aligner) r.Alignment = aligner(phrase);
    if (reportsMarkedWordsUntranslated) {
      for (const auto& [first, last] : to) {
        const std::string word = r.Translation.substr(static_cast<std::size_t>(first),
                                                      static_cast<std::size_t>(last - first + 1));
        if (word.find('\x81') != std::string::npos) r.Untranslated.push_back(word);
      }
    }
    if (onPhrase) onPhrase(static_cast<int>(phrases.size()) - 1);
  }
  void ResetSentenceContext() override {
    ++contextResets;
    contextCalls.push_back("reset");
  }
  // Replaces the analysis made from a phrase when set; null: none could be
  // made.
  std::function<std::unique_ptr<TPhraseAnalysis>(const TAnalysisRequest&)> makeAnalysis;
  int contextResets = 0;
  int contextsKept = 0;
  std::unique_ptr<TPhraseAnalysis> CreateAnalysis(const TAnalysisRequest& request,
                                                  int32_t& error) override {
    error = 0;
    requests.push_back(request);
    if (makeAnalysis) return makeAnalysis(request);
    auto analysis = std::make_unique<prueba::FakePhraseAnalysis>();
    analysis->Source = request.Phrase;
    analysis->Translation = transform(request.Phrase);
    if (scriptAnalysis) scriptAnalysis(*analysis, request);
    lastAnalysis = analysis.get();
    return analysis;
  }
  void EndAnalysis(std::unique_ptr<TPhraseAnalysis>& analysis, bool keep) override {
    if (analysis && keep) ++contextsKept;
    if (analysis) contextCalls.push_back(keep ? "end-keep" : "end");
    if (analysis.get() == lastAnalysis) lastAnalysis = nullptr;
    analysis.reset();
  }
};

}  // namespace parlino::testing_ui
