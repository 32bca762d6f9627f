// The phrase analysis over the real engine and the bundled dictionary, as the
// interactive windows use it: texts with the characters the engine cannot
// hold, positions as Qt counts them, long phrases in pieces, and failures
// that never leave the analysis.
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <memory>
#include <stdexcept>

#include "qtxpro/WorkbenchEngine.h"
#include "qtxpro/engine/core/CycleGuard.h"
#include "qtxpro/engine/entry/EngineEntry.h"
#include "qtxpro/ui/PhraseAnalysis.h"
#include "testing/engine/DictionaryFixture.h"

namespace parlino {

QObject* NewWorkbenchAnalysisTest();

namespace {

// A masculine, singular author, informal address and normal style.
constexpr int32_t kAutor = 0x0101;

class WorkbenchAnalysisTest : public QObject {
  Q_OBJECT

 public:
  WorkbenchAnalysisTest() : dictionary_(prueba::DiccionarioDePrueba::Empaquetado()) {}

 private:
  std::unique_ptr<TPhraseAnalysis> Analyse(TWorkbenchEngine& engine, const QString& phrase) {
    TAnalysisRequest request;
    request.Phrase = phrase.toStdString();
    request.ClosingMark = '.';
    request.AuthorOptions = kAutor;
    int32_t error = -1;
    return engine.CreateAnalysis(request, error);
  }
  static QString Source(TPhraseAnalysis& a) { return QString::fromStdString(a.SourceText()); }
  static QString Translation(TPhraseAnalysis& a) {
    return QString::fromStdString(a.TranslationText());
  }
  // Selects the word of the source text at `token`, as a click there does.
  static void Click(TPhraseAnalysis& a, const QString& token, int from = 0) {
    const int p = Source(a).indexOf(token, from);
    QVERIFY2(p >= 0, qPrintable(token));
    a.ElegirPalabraPorPosicionDeTexto(p, true);
  }
  // Chooses the translation `spanish` among the meanings of the selected
  // word's own category.
  static bool Choose(TPhraseAnalysis& a, const std::string& spanish) {
    int current = -1;
    a.PrepararAlternativasDePalabra(current);
    return ChooseInCategory(a, current, spanish);
  }

  // Applies a change of the interactive tables as the window applies it.
  static bool Apply(TPhraseAnalysis& a, const QString& change) {
    const int colon = change.indexOf(':');
    const QString what = change.left(colon).trimmed();
    const QString value = change.mid(colon + 1).trimmed();
    if (change == "formal address") {
      a.ElegirPalabra(0);
      int current = -1;
      a.PrepararAlternativasDePalabra(current);
      return a.PonerTratamientoFormal(true);
    }
    // An option: the first word selected, then the word its query finds.
    auto option = [&](auto find) {
      a.ElegirPalabra(0);
      int current = -1;
      a.PrepararAlternativasDePalabra(current);
      int word = -1;
      if (!find(word)) return false;
      a.ElegirPalabra(word);
      a.PrepararAlternativasDePalabra(current);
      return true;
    };
    if (what == "Gender") {
      return option([&](int& w) { return a.BuscarPalabraDeGeneroAmbiguo(w); }) &&
             a.PonerGeneroDeSustantivo(value != "Feminine");
    }
    if (what == "Author gender") {
      return option([&](int& w) { w = 0; return a.HayPrimeraPersonaEnFrase(); }) &&
             a.PonerGeneroDelAutor(value != "Feminine");
    }
    if (what == "Author number") {
      return option([&](int& w) { w = 0; return a.HayPronombreYouEnFrase(); }) &&
             a.PonerNumeroDelAutor(value != "Plural");
    }
    if (what == "Tense") {
      const int tense = value == "Present" ? 1 : value == "Imperfect Past" ? 2 : 3;
      return option([&](int& w) { return a.BuscarTiempoVerbalEnFrase(w); }) &&
             a.PonerTiempoVerbal(tense);
    }
    if (what == "Progressive") {
      return option([&](int& w) { return a.BuscarProgresivoEnFrase(w); }) &&
             a.PonerProgresivo(value == "Progressive" ? 1 : 0);
    }
    if (what == "Subjunctive Vrb.") {
      return option([&](int& w) { return a.BuscarSubjuntivoEnFrase(w); }) &&
             a.AlternarSubjuntivo(value == "On");
    }
    // A meaning: "word: [category C, ]translation T", chosen on the word as
    // a click selects it; "word: untranslated" keeps the word as written.
    Click(a, what);
    if (value == "untranslated") {
      int current = -1;
      a.PrepararAlternativasDePalabra(current);
      // The window offers its "literal" tab only to a word without a name
      // reading of its own, and no longer once the word has been kept.
      if (!a.PalabraSinNombrePropio()) return false;
      bool valid = false;
      a.DejarPalabraSinTraducir(valid);
      return valid && !a.PalabraSinNombrePropio();
    }
    QString translation = value;
    int current = -1;
    const std::vector<int> categories = a.PrepararAlternativasDePalabra(current);
    if (value.startsWith("category ")) {
      const QString name = value.section(',', 0, 0).mid(9).trimmed();
      const int code = name == "Adj" ? 0 : name == "Vrb" ? 9 : name == "Adv" ? 2 : 7;
      current = -1;
      for (std::size_t t = 0; t < categories.size(); ++t) {
        if (categories[t] == code) current = static_cast<int>(t);
      }
      if (current < 0) return false;
      a.ElegirCategoriaDePalabra(current, true);
      translation = value.section(',', 1).trimmed();
    }
    translation = translation.mid(QString("translation ").size());
    return ChooseInCategory(a, current, translation.toStdString());
  }
  static bool ChooseInCategory(TPhraseAnalysis& a, int tab, const std::string& spanish) {
    const int meanings = a.ElegirCategoriaDePalabra(tab, true);
    for (int m = 0; m < meanings; ++m) {
      const int translations = a.ElegirAlternativa(m);
      for (int t = 0; t < translations; ++t) {
        if (a.ObtenerTextoDeTraduccion(t, false, false).Text != spanish) continue;
        TChoiceResult result;
        return a.ElegirTraduccionAlternativa(t, result);
      }
    }
    return false;
  }

  void RunTable(const QString& name, bool englishToSpanish) {
    QFile file(QString(PARLINO_END_TO_END_TABLES) + "/" + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    TWorkbenchEngine engine(dictionary_.Contexto());
    int waiting = 0;
    QStringList failures;
    for (int n = 0; n < lines.size(); ++n) {
      const QString line = lines[n].trimmed();
      if (line.isEmpty() || line.startsWith('#')) continue;
      const QStringList columns = line.split('\t');
      QVERIFY2(columns.size() >= 5, qPrintable(line));
      // The closing mark goes apart, as the main window sends it, and back
      // after the translation.
      QString phrase = columns[0];
      QString mark;
      if (phrase.endsWith('.') || phrase.endsWith('?') || phrase.endsWith('!')) {
        mark = phrase.right(1);
        phrase.chop(1);
      }
      TAnalysisRequest request;
      request.Phrase = phrase.toStdString();
      request.ClosingMark = mark.isEmpty() ? '\0' : mark[0].toLatin1();
      request.EnglishToSpanish = englishToSpanish;
      request.AuthorOptions = kAutor;
      int32_t error = -1;
      std::unique_ptr<TPhraseAnalysis> a = engine.CreateAnalysis(request, error);
      QVERIFY2(a, qPrintable(line));
      const bool applied = Apply(*a, columns[4]);
      const QString got = Translation(*a).trimmed() + mark;
      const bool accepted = columns[1].split('|').contains(got);
      const QString where = QString("%1:%2: %3 [%4]").arg(name).arg(n + 1).arg(columns[0], columns[4]);
      if (columns[3].trimmed().isEmpty()) {
        // A change the window could not make leaves the first translation,
        // which may already be the accepted one.
        if (!applied) failures << where + "\n  the change could not be made";
        else if (!accepted) failures << where + "\n  got: " + got;
      } else if (accepted) {
        failures << where + " passes now: empty its \"waits for\" column";
      } else {
        ++waiting;
        qInfo("waiting: %s -> %s", qPrintable(where), qPrintable(got));
      }
      engine.EndAnalysis(a, false);
    }
    qInfo("%s: %d waiting", qPrintable(name), waiting);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
  }

  prueba::DiccionarioDePrueba dictionary_;

 private slots:
  void theInteractiveTablesGiveTheirTranslationsAfterTheChange() {
    RunTable("interactive-english-spanish.tsv", true);
    RunTable("interactive-spanish-english.tsv", false);
  }

  void initTestCase() { QVERIFY(dictionary_.Abierto()); }
  void cleanup() { SustituirPasosDePrueba({}); }

  void charactersOutsideCp1252ComeBackAndEveryWordIsFoundByItsPositions() {
    TWorkbenchEngine engine(dictionary_.Contexto());
    std::unique_ptr<TPhraseAnalysis> a = Analyse(engine, QString::fromUtf8("I like 🍕 and the bank."));
    QVERIFY(a);
    QVERIFY2(Source(*a).contains(QString::fromUtf8("🍕")), qPrintable(Source(*a)));
    QVERIFY2(Translation(*a).contains(QString::fromUtf8("🍕")), qPrintable(Translation(*a)));
    const int bank = Source(*a).indexOf("bank");
    for (int w = 0; w < a->ContarPalabrasDeSesion(); ++w) {
      const TWordPositions p = a->ObtenerPosicionesDePalabraEnTextos(w);
      if (p.Source.empty()) continue;
      a->ElegirPalabra(0);
      a->ElegirPalabraPorPosicionDeTexto(p.Source[0].End, true);
      QCOMPARE(a->ObtenerPalabraElegida(), w);
      if (p.Translation.Start < 0) continue;
      a->ElegirPalabra(0);
      a->ElegirPalabraPorPosicionDeTexto(p.Translation.Start, false);
      QCOMPARE(a->ObtenerPalabraElegida(), w);
    }
    Click(*a, "bank");
    const TWordPositions p = a->ObtenerPosicionesDePalabraEnTextos(a->ObtenerPalabraElegida());
    QCOMPARE(p.Source.size(), std::size_t{1});
    QCOMPARE(p.Source[0], (TTextSpan{bank, bank + 3}));  // the pizza counts two units
    bool alignedBank = false;
    for (const TWordAlignment& w : a->Alignment()) alignedBank |= w.SourceStart == bank;
    QVERIFY(alignedBank);
    engine.EndAnalysis(a, true);
    QVERIFY(!a);
  }

  void aStoppedChangeKeepsItsTextsAndAFailedOneLeavesNoAnalysis() {
    TWorkbenchEngine engine(dictionary_.Contexto());
    std::unique_ptr<TPhraseAnalysis> a = Analyse(engine, "The bank is old.");
    QVERIFY(a);
    Click(*a, "bank");
    int current = -1;
    a->PrepararAlternativasDePalabra(current);

    SustituirPasosDePrueba(
        {[](TArchivosDiccionario*, TRegGlobalIng*) { throw ExcepcionDeCiclado(); }, nullptr});
    QVERIFY(a->PonerGeneroDeSustantivo(false));
    QVERIFY(a->Valid());
    QCOMPARE(a->ResultCode(), kResultadoCiclado);
    QVERIFY(!Translation(*a).isEmpty());

    SustituirPasosDePrueba({[](TArchivosDiccionario*, TRegGlobalIng*) {
                              throw std::runtime_error("the parse failed");
                            },
                            nullptr});
    QVERIFY(!a->PonerGeneroDeSustantivo(true));
    QVERIFY(!a->Valid());
    QCOMPARE(a->ContarPalabrasDeSesion(), 0);
    QVERIFY(Translation(*a).isEmpty());
    engine.EndAnalysis(a, false);
  }

  // A Spanish phrase: each token is aligned to the English word that covers
  // it, and the spans are the token's and that word's text.
  void aSpanishPhraseAlignsEachTokenWithItsWord() {
    TWorkbenchEngine engine(dictionary_.Contexto());
    TAnalysisRequest request;
    request.Phrase = "El perro corre a la casa";
    request.ClosingMark = '.';
    request.AuthorOptions = kAutor;
    request.EnglishToSpanish = false;
    int32_t error = -1;
    std::unique_ptr<TPhraseAnalysis> a = engine.CreateAnalysis(request, error);
    QVERIFY(a);
    const QString source = Source(*a);
    const QString translation = Translation(*a);
    const std::vector<TWordAlignment> alignment = a->Alignment();
    QStringList pairs;
    for (const TWordAlignment& w : alignment) {
      QVERIFY(w.SourceStart >= 0 && w.SourceEnd >= w.SourceStart);
      QString pair = source.mid(w.SourceStart, w.SourceEnd - w.SourceStart + 1);
      if (w.TargetStart >= 0) pair += "=" + translation.mid(w.TargetStart, w.TargetEnd - w.TargetStart + 1);
      pairs << pair;
    }
    QCOMPARE(translation, QString("The dog runs to the house"));
    QCOMPARE(pairs, (QStringList{"El=The", "perro=dog", "corre=runs", "a=to", "la casa=the house"}));
    engine.EndAnalysis(a, true);
  }

  // 130 words are more than one sentence state holds: a word of the second
  // piece is selected by its offset and changed, and the text before it
  // stays as it was.
  void aWordOfALaterPieceIsSelectedAndChanged() {
    QString phrase;
    for (int i = 0; i < 125; ++i) phrase += "word ";
    phrase += "the bank is old";
    TWorkbenchEngine engine(dictionary_.Contexto());
    std::unique_ptr<TPhraseAnalysis> a = Analyse(engine, phrase);
    QVERIFY(a);
    const QString before = Translation(*a);
    const int bank = Source(*a).indexOf("bank");
    Click(*a, "bank");
    QVERIFY2(a->ObtenerPalabraElegida() > 120, qPrintable(QString::number(a->ObtenerPalabraElegida())));
    QCOMPARE(a->ObtenerPosicionesDePalabraEnTextos(a->ObtenerPalabraElegida()).Source[0].Start, bank);
    QVERIFY(Choose(*a, "orilla"));
    const QString after = Translation(*a);
    QVERIFY2(after.contains("orilla"), qPrintable(after.right(60)));
    const int cut = after.indexOf("orilla");
    QVERIFY(cut > 0);
    QCOMPARE(after.left(cut - 10), before.left(cut - 10));
    int words = 0;
    for (const TWordAlignment& w : a->Alignment()) words += w.SourceStart >= 0 ? 1 : 0;
    QCOMPARE(words, 129);
    engine.EndAnalysis(a, true);
  }
};

}  // namespace

QObject* NewWorkbenchAnalysisTest() { return new WorkbenchAnalysisTest; }

}  // namespace parlino

#include "WorkbenchAnalysisTest.moc"
