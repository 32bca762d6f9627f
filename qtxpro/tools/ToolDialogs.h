// What the tool windows open beside themselves: their modal dialogs, the
// print set-up, the configuration center, web pages and the About box. Each
// window reaches them through an object of this kind, which tests replace.
#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QPrinter;
class QWidget;

namespace parlino {

class TToolDialogs {
 public:
  virtual ~TToolDialogs() = default;
  // The comment typed for a new favourite `word` (the word-comment dialog).
  virtual QString WordComment(QWidget* owner, const QString& word);
  // Sets `printer` up for a job: the print dialog, or, where the system has
  // no printer, a PDF file the user names. False when the user cancels.
  virtual bool ChoosePrinter(QWidget* owner, QPrinter& printer);
  // The printer (or PDF file) chosen could not begin the job.
  virtual void PrintFailed(QWidget* owner, const QPrinter& printer);
  // The search options dialog, with or without its wildcard group; after
  // OK, true with the wildcard it built.
  virtual bool SearchOptions(QWidget* owner, bool wildcards, QString& wildcard);
  // The configuration center on `page`; its failure is shown to the user.
  virtual void ConfigurationCenter(QWidget* owner, uint8_t page);
  // The maker's home page (or products page) in the interface language, in
  // the desktop's browser.
  virtual void OpenMakerPage(QWidget* owner, bool products);
  // The tutorial of the interface language; its failure is shown.
  virtual void Tutorial(QWidget* owner);
  virtual void About(QWidget* owner);
  // A help document (UTF-8 path) opened with the desktop's handler, or,
  // when it is missing, a message that names it.
  virtual void OpenHelpDocument(QWidget* owner, const QString& path);
  virtual void ShowLevelLegend(QWidget* owner);
  // The one conjugator window, brought forward or created owned by
  // `owner`, on the owner's word.
  virtual void OpenConjugator(QWidget* owner);
  // The one expression builder, brought forward or created owned by
  // `owner`, on the owner's word.
  virtual void OpenExpressionBuilder(QWidget* owner);
  // The add-new-word window modal on `word` (cp1252).
  virtual void AddNewWord(QWidget* owner, const std::string& word);
};

// The configuration center's pages that the tools open.
inline constexpr uint8_t kDictionaryOptionsPage = 3;
inline constexpr uint8_t kConjugatorOptionsPage = 4;
inline constexpr uint8_t kThesaurusOptionsPage = 5;
inline constexpr uint8_t kTextToSpeechOptionsPage = 8;
inline constexpr uint8_t kFavoriteWordsPage = 11;

}  // namespace parlino
