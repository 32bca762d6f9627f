// A verb expression the user adds in the add-new-word window, saved into a
// user databases folder of the test's own, is used by the real engine over
// the bundled dictionary wherever its verb stands in the sentence and in
// whatever form.
#include <QTemporaryDir>
#include <QtTest>

#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DatabaseFiles.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/LibraryBinding.h"
#include "qtxpro/base/UserIndexes.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/tools/AddNewWord.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {
namespace {

// Answers the editor's questions without opening a window. It declines to add a word found in the
// other language, and it keeps the text of save and delete problems, so an empty list after Save
// means that nothing was reported.
class SilentQuestions : public TAddNewWordQuestions {
 public:
  std::vector<std::string> messages;
  TYesNoCancel AddFoundInOtherLanguage(const std::string& message) override {
    messages.push_back(message);
    return No;
  }
  TChangesAnswer ChangesMade(const std::string&) override { return KeepEditing; }
  void SaveProblems(const std::string& message) override { messages.push_back(message); }
  void DeleteRefused(const std::string& message) override { messages.push_back(message); }
};

// Runs one sentence through a session of its own, so rows share nothing but the open dictionary.
// The text is copied into a std::string before TerminarSesion ends the session it came from.
std::string Translate(const char* sentence) {
  int32_t result = 0;
  TSesionOracion* session =
      CrearSesionYTraducir(&ArchivosDiccionario, sentence, '.', 1, 0x0101, 1, 0, 0, 0, 0, 0, 0, 0,
                           2, TContextoOracion(), result, nullptr);
  std::string text = TraduccionDeSesion(&ArchivosDiccionario, session);
  TContextoOracion context;
  TerminarSesion(session, context);
  return text;
}

class WorkbenchUserExpressionTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir user_;
  bool opened_ = false;

 private slots:
  void initTestCase() {
    // The fixture binds the dictionary and conjugation libraries the program binds.
    prueba::DiccionarioDePrueba binding;
    QVERIFY(binding.Abierto());
    // The defaults go in first and the direction after them, so they cannot overwrite it. The
    // editor reads EnglishToSpanish once, in its constructor.
    SetDefaultGeneralOptions(GeneralOptions);
    GeneralOptions.EnglishToSpanish = true;
    SetDefaultDictionaryOptions(DictionaryOptions);
    QVERIFY(user_.isValid());
    // QTemporaryDir gives its path without a closing slash, so one is added here, as for the
    // bundled folder below.
    FileLocations[FileLocation::UserDatabases] = user_.path().toStdString() + "/";
    opened_ = OpenDatabaseFiles(prueba::DiccionarioDePrueba::Empaquetado().string() + "/",
                                FileLocations[FileLocation::UserDatabases], ArchivosDiccionario);
    QVERIFY(opened_);
    BuildUserIndexes(ArchivosDiccionario);
  }
  void cleanupTestCase() {
    FreeUserIndexes();
    if (opened_) CloseDatabaseFiles(ArchivosDiccionario);
    FileLocations[FileLocation::UserDatabases].clear();
  }

  void anAddedVerbExpressionIsFoundInflectedInsideTheSentence() {
    // Checked before anything is saved: if the bundled data already gave this translation, the
    // rows at the end would prove nothing about the user's entry.
    QVERIFY2(Translate("The old man kicked the bucket yesterday").find("estir") ==
                 std::string::npos,
             "the bundled dictionary has no such expression of its own");
    SilentQuestions questions;
    {
      TAddNewWordEditor editor(questions);
      editor.SearchWord("kick the bucket");
      editor.CreatePartOfSpeech(9);
      QCOMPARE(editor.Page(), int(kPageAddTranslation));
      editor.SearchTranslation("estirar la pata");
      // This page comes up only when the Spanish text already has entries. Its last item is the
      // new meaning, hence the size minus one.
      if (editor.Page() == kPageTranslationMeaning) {
        editor.ChooseTranslationMeaning(static_cast<int>(editor.TranslationMeanings().size()) - 1);
      }
      // Closing the page without choosing anything leaves the record with the values it already
      // had.
      if (editor.Page() == kPageExtraInformation) editor.CloseExtraInformation();
      QVERIFY(editor.CanSave());
      editor.Save();
    }
    QCOMPARE(questions.messages, std::vector<std::string>{});

    struct Row {
      const char* english;
      const char* spanish;
    };
    // Past, future and sentence-opening imperative forms of the same saved expression. The
    // accented letters are single Latin-1 bytes, and the comparison looks for a substring, so the
    // rest of the sentence may be translated freely.
    const Row rows[] = {
        {"The old man kicked the bucket yesterday", "estir\xf3 la pata ayer"},
        {"He will kick the bucket", "estirar\xe1 la pata"},
        {"Kick the bucket", "Estira la pata"},
    };
    for (const Row& row : rows) {
      const std::string translation = Translate(row.english);
      QVERIFY2(translation.find(row.spanish) != std::string::npos,
               (std::string(row.english) + " -> " + translation).c_str());
    }
  }
};

}  // namespace

QObject* NewWorkbenchUserExpressionTest() { return new WorkbenchUserExpressionTest; }

}  // namespace parlino

#include "WorkbenchUserExpressionTest.moc"
