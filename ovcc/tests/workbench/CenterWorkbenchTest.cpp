// Both programs in one process: the translator's main window listening for
// the notice as at run time, and the options window as Tools > Options
// starts it. Ok in the options window relabels and reshapes the running
// translator without a restart and keeps what was put in the file by hand.
#include <QMenu>
#include <QPushButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>
#include <array>
#include <filesystem>
#include <unistd.h>

#include "common/Common_Ini.h"
#include "common/Common_Products.h"
#include "common/RegistroPalabra.h"
#include "common/Textos.h"
#include "ovcc/OptionsWindow.h"
#include "platform/OptionsNotice.h"
#include "qtxpro/base/Common_Structures.h"
#include "qtxpro/base/DllProcs.h"
#include "qtxpro/base/ShellServices.h"
#include "qtxpro/ui/OptionsNotices.h"
#include "qtxpro/ui/tests/MainWindowFixture.h"
#include "testing/qt/QtTestMain.h"

namespace parlino {
namespace {

QString OptionsFile() {
  return QString::fromStdString(GetUserAppDataFolder() + "/" + kOptionsFolderName + "/" +
                                kOptionsFileName);
}

class CenterWorkbenchTest : public QObject {
  Q_OBJECT

 private slots:
  void okInTheOptionsWindowReachesTheRunningTranslator() {
    testing_ui::ResetOptions();
    testing_ui::TestWindow translator;
    translator.Show();
    QVERIFY(TOptionsNotices::Instance().Listen());
    QVERIFY(!translator.w.findChild<QToolBar*>("tbEstandar")->isHidden());

    // Tools > Options starts the configuration center built beside the
    // program, with the owner token of the main window.
    const std::string program = ConfigurationCenterProgram();
    QVERIFY2(std::filesystem::is_regular_file(program), program.c_str());
    const std::vector<std::string> arguments = {
        platform::OwnerToken(::getpid(), TOptionsNotices::Instance().IdOf(&translator.w)), "1",
        "1"};

    TGeneralOptions general;
    TFileLocations locations;
    ReadGeneralOptionsAndLocations(general, locations, "");
    testing_ui::WriteAll(OptionsFile(), testing_ui::ReadAll(OptionsFile()) +
                                            "; kept by hand\n[Private Notes]\nwho=me\n\n"
                                            "[General Options]\nMy Key=7\n");
    SetInterfaceEnglish(true);

    TFormMainCC center(ParseCenterArguments(arguments));
    center.show();
    center.findChild<QCheckBox*>("checkQTXStandardToolbar")->setChecked(false);
    center.findChild<QRadioButton*>("RadioSpanishLanguage")->setChecked(true);
    center.buttonOk->click();

    QCOMPARE(center.LastNotice, std::optional(platform::NoticeResult::Taken));
    QTRY_VERIFY(translator.w.findChild<QToolBar*>("tbEstandar")->isHidden());
    QVERIFY(!InterfaceIsEnglish());
    QCOMPARE(translator.w.findChild<QMenu*>("btOpcion1")->title(), QStringLiteral("&Archivo"));
    const QByteArray text = testing_ui::ReadAll(OptionsFile());
    QVERIFY(text.contains("; kept by hand\n[Private Notes]\nwho=me\n"));
    QVERIFY(text.contains("My Key=7"));

    TOptionsNotices::Instance().StopListening();
    SetInterfaceEnglish(true);
  }

  // The dictionaries are switched at once; after Cancel the translator must
  // not go on searching one just switched off, nor miss one switched on.
  void cancelAfterSwitchingDictionariesReachesTheRunningTranslator() {
    testing_ui::ResetOptions();
    std::string why;
    QVERIFY2(BindDictionaryLibrary(PARLINO_WORDBANK32_FOLDER, &why), why.c_str());
    testing_ui::TestWindow translator;
    translator.Show();
    QVERIFY(TOptionsNotices::Instance().Listen());
    const std::vector<std::string> arguments = {
        platform::OwnerToken(::getpid(), TOptionsNotices::Instance().IdOf(&translator.w)), "10",
        "1"};
    // "plaintiff" of the fixture: a specialized entry (level 4) of the law
    // field (11), which only the professional law dictionary allows.
    TRegistroPalabra plaintiff{};
    plaintiff.Nivel = 4;
    plaintiff.CampoTematico = 11;
    auto found = [&] {
      return DictionaryLibrary.CategoriaPermitidaEnDiccionariosInstalados(true, &plaintiff,
                                                                          &ArchivosDiccionario);
    };
    ArchivosDiccionario.TechnicalDictionaries = GetEnabledTechnicalDictionaries();
    QVERIFY(found());

    {
      TFormMainCC center(ParseCenterArguments(arguments));
      center.show();
      center.findChild<QPushButton*>("buttonDisableAllInstalledDictionaries")->click();
      center.buttonCancel->click();
      QCOMPARE(center.LastNotice, std::optional(platform::NoticeResult::Taken));
    }
    QTRY_VERIFY(!found());
    QCOMPARE(ArchivosDiccionario.TechnicalDictionaries, (std::array<uint8_t, 6>{}));

    {
      TFormMainCC center(ParseCenterArguments(arguments));
      center.show();
      auto* list = center.findChild<QTreeWidget*>("listAvailableDictionaries");
      list->setCurrentItem(list->topLevelItem(GetTechnicalDictionaryNames(true).size() - 2));
      QCOMPARE(list->currentItem()->text(0), QString::fromStdString(GetProductName(21)));
      center.findChild<QPushButton*>("buttonEnableDisableSelectedDictionary")->click();
      center.buttonCancel->click();
    }
    QTRY_VERIFY(found());
    QCOMPARE(ArchivosDiccionario.TechnicalDictionaries, (std::array<uint8_t, 6>{0, 0, 0, 0, 1, 0}));

    for (int product = 17; product <= 22; ++product) EnableDictionary(product);
    TOptionsNotices::Instance().StopListening();
    UnbindDictionaryLibrary();
  }
};

}  // namespace
}  // namespace parlino

int main(int argc, char** argv) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
  return parlino::qttest::RunQtTests(
      argc, argv, {[]() -> QObject* { return new parlino::CenterWorkbenchTest; }});
}

#include "CenterWorkbenchTest.moc"
