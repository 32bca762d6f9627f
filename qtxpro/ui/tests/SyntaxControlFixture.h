// The syntax-control window over the main window with a stand-in engine
// whose analyses know their words: each blank-separated word of the phrase
// is a word with one source span and the same span in the upper-case
// translation, and the selection follows the calls.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QTextEdit>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/ui/DocumentEditor.h"
#include "qtxpro/ui/MainWindow.h"
#include "qtxpro/ui/SyntaxControlWindow.h"
#include "qtxpro/ui/tests/FakeEngine.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "testing/ui/FakePhraseAnalysis.h"

namespace parlino::testing_ui {

// Word spans of a text in UTF-16 units, split at blanks.
inline std::vector<TTextSpan> Spans16(const QString& text) {
  // The ends are inclusive and a run of blanks makes no empty word: "One two" gives {0, 2} and {4,
  // 6}. Punctuation stays with its word, and an empty text gives no spans.
  std::vector<TTextSpan> out;
  for (int i = 0; i < static_cast<int>(text.size());) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    int j = i;
    while (j + 1 < static_cast<int>(text.size()) && text[j + 1] != ' ') ++j;
    out.push_back({i, j});
    i = j + 1;
  }
  return out;
}

// Goes through QString so that letters outside ASCII are raised too; a bytewise toupper would
// leave them alone.
inline std::string Upper(const std::string& s) { return QString::fromUtf8(s.c_str()).toUpper().toUtf8().toStdString(); }

// Builds its words from the blanks of the phrase and lets a test override the answers per word.
// Selected is -1 until a word is chosen, and the look-ups for categories read it, so a choice has
// to come before them.
struct ScriptedAnalysis : prueba::FakePhraseAnalysis {
  std::map<int, std::array<uint8_t, 11>> Grammar;
  std::map<int, std::vector<int>> WordCategories;  // default: Categories
  int Selected = -1;
  int Words = 0;

  ScriptedAnalysis(const std::string& source, const std::string& translation) {
    Source = source;
    Translation = translation;
    const auto from = Spans16(QString::fromUtf8(source.c_str()));
    const auto to = Spans16(QString::fromUtf8(translation.c_str()));
    Words = static_cast<int>(from.size());
    for (int i = 0; i < Words; ++i) {
      TWordPositions p;
      p.Source.push_back(from[static_cast<std::size_t>(i)]);
      // With fewer words in the translation than in the source, the surplus words keep a default
      // Translation span instead of reading past the end of the list.
      if (static_cast<std::size_t>(i) < to.size()) p.Translation = to[static_cast<std::size_t>(i)];
      Positions[i] = p;
      Alignments.push_back({p.Source[0].Start, p.Source[0].End, p.Translation.Start, p.Translation.End});
    }
    Answers["ContarPalabrasDeSesion"] = Words;
    Categories = {7};
  }
  void ElegirPalabraPorPosicionDeTexto(int position, bool inSource) override {
    FakePhraseAnalysis::ElegirPalabraPorPosicionDeTexto(position, inSource);
    for (const auto& [word, p] : Positions) {
      const TTextSpan span = inSource ? p.Source.front() : p.Translation;
      // End + 1 lets the caret position right behind the last letter count for the word: in "One
      // two" position 3 still picks word 0, and word 1 begins at 4. A position that meets no word
      // leaves Selected as it was.
      if (position >= span.Start && position <= span.End + 1) {
        Selected = word;
        return;
      }
    }
  }
  void ElegirPalabra(int word) override {
    FakePhraseAnalysis::ElegirPalabra(word);
    // An index outside the phrase is passed to the base class but does not move the selection.
    if (word >= 0 && word < Words) Selected = word;
  }
  int ObtenerPalabraElegida() override { return Selected; }
  int ContarPalabrasDeSesion() override { return Words; }
  // Returns -1 past the last word; before any choice, with Selected at -1, the next word is word
  // 0.
  int BuscarPalabraSiguiente(bool) override { return Selected + 1 < Words ? Selected + 1 : -1; }
  int BuscarPalabraPrevia() override { return Selected > 0 ? Selected - 1 : -1; }
  std::array<uint8_t, 11> ObtenerDatosGramaticalesDePalabra(int word) override {
    auto it = Grammar.find(word);
    return it == Grammar.end() ? std::array<uint8_t, 11>{} : it->second;
  }
  // The list belongs to the selected word, or is Categories if the test gave that word none of its
  // own. current is the index of the first entry, or -1 for an empty list.
  std::vector<int> PrepararAlternativasDePalabra(int& current) override {
    Calls.push_back("PrepararAlternativasDePalabra");
    auto it = WordCategories.find(Selected);
    const std::vector<int>& list = it == WordCategories.end() ? Categories : it->second;
    current = list.empty() ? -1 : 0;
    return list;
  }
  int ObtenerCategoriaDePalabraElegida() override {
    auto it = WordCategories.find(Selected);
    const std::vector<int>& list = it == WordCategories.end() ? Categories : it->second;
    // 255 stands for no category, either because nothing is selected or because the word's list is
    // empty.
    return list.empty() || Selected < 0 ? 255 : list.front();
  }
  // Matches whole strings, arguments included, so "ElegirAlternativa(0)" does not count a call
  // with 1.
  int CountCalls(const std::string& call) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
  }
};

// Holds one document and its window. The lambdas set in the constructor capture this and read
// script, fails and steps when they are called, so a test may fill these in after construction,
// but before the phrase they are meant for is loaded.
struct SyntaxBench {
  FakeEngine engine;  // outlives the window, which ends its analysis there
  TestWindow t;
  std::function<void(ScriptedAnalysis&)> script;
  std::function<bool(const std::string& phrase)> fails;
  std::function<void(TfrControlDeSintaxis&)> steps;

  explicit SyntaxBench(const QString& source) {
    ResetOptions();
    QTXGeneralOptions.AllowBackgroundSave = false;
    t.w.SetEngine(&engine);
    engine.makeAnalysis = [this](const TAnalysisRequest& r) -> std::unique_ptr<TPhraseAnalysis> {
      if (fails && fails(r.Phrase)) return nullptr;
      auto a = std::make_unique<ScriptedAnalysis>(r.Phrase, Upper(r.Phrase));
      // The script runs before the window sees the analysis, so its answers already hold for the
      // first load.
      if (script) script(*a);
      return a;
    };
    // Takes the place of running the window: the steps are done at once and whatever result they
    // left is handed back.
    t.w.RunSyntaxControl = [this](TfrControlDeSintaxis& w) {
      if (steps) steps(w);
      return w.result();
    };
    Edit(E()->SourceEdit, source);
    W().ShowMessage = [this](const QString& text, const QString& caption) { messages << caption + ": " + text; };
  }
  TSpellDoubleEditor* E() { return t.w.ActiveEditor(); }
  TfrControlDeSintaxis& W() { return *t.w.ControlDeSintaxis(); }
  // Needs a phrase with an analysis: Sesion() is null once a run has closed or where fails refused
  // the phrase.
  ScriptedAnalysis& A() { return *static_cast<ScriptedAnalysis*>(W().Sesion()); }
  QString Translation() { return E()->TranslationEdit->toPlainText(); }
  void Trigger(const char* action) { W().Action(action)->trigger(); }
  // Starts the window on the document without closing it.
  void Start() {
    t.w.FraseActual = -1;
    t.w.PrepararTablasDeFrases(2);
    // Counted from the source table, so the tables have to be prepared first.
    t.w.TotalDeFrases = CantidadDeFrases(E()->SourceTable.get());
    W().StartInteractiveTranslation();
  }
  QStringList messages;
};

}  // namespace parlino::testing_ui
