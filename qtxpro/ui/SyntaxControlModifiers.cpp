// The syntax-control window's modifiers: eighteen rows, each shown while
// the phrase offers its modifier, with the value the analysis holds; a
// change applies it and re-translates.
#include <QAction>
#include <QPushButton>

#include "qtxpro/ui/PropertyList.h"
#include "qtxpro/ui/SyntaxControlGuards.h"
#include "qtxpro/ui/SyntaxControlWindow.h"

namespace parlino {
namespace {

// The order matters: index 0 stands for true. ShowOnOffValue and FirstValueChosen build on this,
// for Masculine and Singular in the lists below as well as for On.
const QStringList kOnOff{"On", "Off"};
const QStringList kGenders{"Masculine", "Feminine"};
const QStringList kNumbers{"Singular", "Plural"};
const QStringList kThreeTenses{"Present", "Imperfect Past", "Perfect Past"};
// The same list without Present, so each index stands for a tense one higher than it does in
// kThreeTenses. RefreshModifiers and ModifierChanged both correct for that shift.
const QStringList kTwoTenses{"Imperfect Past", "Perfect Past"};

// The letter the engine gives a word it has not decided.
constexpr int kUndecided = 'X' - 'A';

}  // namespace

// Builds the rows from one table. Each entry names the member that receives the row, the action
// that captions it and its first values, so a new modifier needs an entry here, a branch in
// RefreshModifiers and its branches in ModifierChanged.
void TfrControlDeSintaxis::CreateModifierRows() {
  struct TRow {
    TItemProperties* TfrControlDeSintaxis::*row;
    const char* name;
    const char* action;
    QStringList values;
  };
  const TRow rows[] = {
      {&TfrControlDeSintaxis::ipGenero, "ipGenero", "acNounGender", kGenders},
      {&TfrControlDeSintaxis::ipArticulo, "ipArticulo", "acNounArticle", kOnOff},
      {&TfrControlDeSintaxis::ipVerboSubjuntivo, "ipVerboSubjuntivo", "acVerbSubjunctive", kOnOff},
      {&TfrControlDeSintaxis::ipTiempo, "ipTiempo", "acVerbTense", kThreeTenses},
      {&TfrControlDeSintaxis::ipGerundio, "ipGerundio", "acVerbGerund", kOnOff},
      {&TfrControlDeSintaxis::ipProgresivo, "ipProgresivo", "acVerbProgressive", {"Present", "Progressive"}},
      {&TfrControlDeSintaxis::ipPosesivoHAVE, "ipPosesivoHAVE", "acVerbPossessiveHAVE", kOnOff},
      {&TfrControlDeSintaxis::ipFraseSubjuntivo, "ipFraseSubjuntivo", "acPhraseSubjunctive", kOnOff},
      {&TfrControlDeSintaxis::ipBEParticipio, "ipBEParticipio", "acPhraseBEParticiple", kOnOff},
      {&TfrControlDeSintaxis::ipAdjetival1, "ipAdjetival1", "acPhraseAdjectival1", kOnOff},
      {&TfrControlDeSintaxis::ipAdjetival2, "ipAdjetival2", "acPhraseAdjectival2", kOnOff},
      {&TfrControlDeSintaxis::ipAdjetival3, "ipAdjetival3", "acPhraseAdjectival3", kOnOff},
      {&TfrControlDeSintaxis::ipImperativo, "ipImperativo", "acPhraseImperative", kOnOff},
      {&TfrControlDeSintaxis::ipNombresPropios, "ipNombresPropios", "acPhraseProperNouns", kOnOff},
      {&TfrControlDeSintaxis::ipGeneroAutor, "ipGeneroAutor", "acPhraseAuthorGender", kGenders},
      {&TfrControlDeSintaxis::ipNumeroAutor, "ipNumeroAutor", "acPhraseAuthorNumber", kNumbers},
      {&TfrControlDeSintaxis::ipFormatoNoticias, "ipFormatoNoticias", "acPhraseNewsFormat", kOnOff},
      {&TfrControlDeSintaxis::ipHAVE, "ipHAVE", "acIdiomHAVE", kOnOff},
  };
  // Made in table order except the author-number row, made last: a row
  // shown again goes after the nearest visible row made before it.
  auto make = [&](const TRow& r) {
    auto* row = new TItemProperties(lpModificadores);
    row->setObjectName(r.name);
    row->SetAction(Action(r.action));
    row->SetItems(r.values);
    // RefreshModifiers sets values by code and the user sets them by hand. Changes that arrive
    // while the window is busy are dropped here, so they do not reach the analysis.
    row->OnChange = [this](TItemProperties* changed) {
      if (!Busy()) ModifierChanged(changed);
    };
    this->*r.row = row;
  };
  for (const TRow& r : rows) {
    if (r.row != &TfrControlDeSintaxis::ipNumeroAutor) make(r);
  }
  // Index 15 is the position of ipNumeroAutor in the table, counted from 0. The loop above skips
  // that row by its member and this line picks it by number, so both must still agree if entries
  // are added or moved before it.
  make(rows[15]);
  // At first the rows stand in table order.
  for (const TRow& r : rows) rows_.push_back(this->*r.row);
  // rows_ keeps the table order, not the order of making. It is also the list that
  // RefreshModifiers walks to hide or repaint the rows.
  lpModificadores->PlaceRows(rows_);
  // The imperative row starts on its first value and keeps the last chosen.
  ipImperativo->SetItemIndex(0);
}

void TfrControlDeSintaxis::ShowOnOffValue(TItemProperties* row, bool value) { row->SetItemIndex(value ? 0 : 1); }

// The reverse of ShowOnOffValue: index 0 gives 1. Any other index gives 0, and so does -1, which
// RefreshModifiers sets for a tense outside the offered range.
int TfrControlDeSintaxis::FirstValueChosen(const TItemProperties* row) { return row->ItemIndex() == 0 ? 1 : 0; }

int TfrControlDeSintaxis::ChosenValueIndex(const TItemProperties* row) { return row->ItemIndex(); }

// Leaves the selection on the word it finds. When no word qualifies, word 0 is selected and the
// result is false; with no words at all the selection is not touched. The callers here ignore the
// result and go on with whatever is selected.
bool TfrControlDeSintaxis::SelectFirstWordWithCategory() {
  // The author and news options act through a selected word with a
  // category; the first word may have none (an opening quote).
  const int words = sesion_->ContarPalabrasDeSesion();
  for (int i = 0; i < words; ++i) {
    sesion_->ElegirPalabra(i);
    const int c = sesion_->ObtenerCategoriaDePalabraElegida();
    // Three values count as having no category: anything negative, 255 and the undecided letter,
    // which is 'X' - 'A' = 23.
    if (c >= 0 && c != 255 && c != kUndecided) return true;
  }
  if (words > 0) sesion_->ElegirPalabra(0);
  return false;
}

// Brings the rows in line with the analysis. A query decides whether its row is offered, and the
// value is then read through the selected word, so the selection wanders during the pass and is
// put back at the end. Without an analysis the rows stay as they are.
void TfrControlDeSintaxis::RefreshModifiers() {
  if (!sesion_) return;
  lpModificadores->BeginUpdate();
  // Ends the update from a destructor, so that the list is released even if one of the queries
  // below throws.
  struct TEnd {
    TListProperties* list;
    ~TEnd() { list->EndUpdate(); }
  } end{lpModificadores};
  TPhraseAnalysis& s = *sesion_;
  const int selected = s.ObtenerPalabraElegida();
  if (s.ObtenerDireccionDeSesion()) {
    // Shared by the word rows. Each query writes its word here while the arguments of byWord are
    // being evaluated, before the body runs, so byWord selects the word just found for its own
    // row.
    int w = -1;
    // A row whose query finds a word: shown with that word's value.
    auto byWord = [&](TItemProperties* row, bool found, const std::function<void()>& value) {
      if (!found) return row->HideRow();
      row->ShowRow();
      s.ElegirPalabra(w);
      value();
    };
    auto byPhrase = [&](TItemProperties* row, bool offered, const std::function<void()>& value) {
      if (!offered) return row->HideRow();
      row->ShowRow();
      value();
    };
    byWord(ipGenero, s.BuscarPalabraDeGeneroAmbiguo(w), [&] { ShowOnOffValue(ipGenero, s.EsMasculinaPalabra()); });
    byWord(ipArticulo, s.HayArticuloDeSustantivo(w), [&] { ShowOnOffValue(ipArticulo, s.TieneArticuloPalabra()); });
    byWord(ipVerboSubjuntivo, s.BuscarSubjuntivoEnFrase(w),
           [&] { ShowOnOffValue(ipVerboSubjuntivo, s.EsSubjuntivoPalabra()); });
    byWord(ipTiempo, s.BuscarTiempoVerbalEnFrase(w), [&] {
      const bool present = s.TieneTiempoAlternativoPalabra();
      // The list must match the tenses on offer before an index is set. With Present offered,
      // tenses 1, 2 and 3 give indexes 0, 1 and 2. Without it, tense 2 gives 0 and tense 3 gives
      // 1, while tense 1 gives -1, which is no choice.
      ipTiempo->SetItems(present ? kThreeTenses : kTwoTenses);
      const int tense = s.ObtenerTiempoVerbalPalabra();
      const int index = tense < 1 || tense > 3 ? -1 : (present ? tense - 1 : tense - 2);
      ipTiempo->SetItemIndex(index);
    });
    byWord(ipGerundio, s.BuscarGerundioEnFrase(w), [&] { ShowOnOffValue(ipGerundio, s.EsGerundioPalabra()); });
    byWord(ipProgresivo, s.BuscarProgresivoEnFrase(w), [&] {
      // The list is built anew each time because the third value is offered just for some words.
      // It has to be in place before the index, which may point at it.
      QStringList values{"Present", "Progressive"};
      if (s.EsProgresivoConstruccion()) values << "Soy Ir";
      ipProgresivo->SetItems(values);
      ipProgresivo->SetItemIndex(s.ObtenerProgresivoPalabra());
    });
    byWord(ipPosesivoHAVE, s.BuscarPosesivoHaveEnFrase(w),
           [&] { ShowOnOffValue(ipPosesivoHAVE, s.EsPosesivoHavePalabra()); });
    byPhrase(ipFraseSubjuntivo, s.HayOpcionSubjuntivoDeFrase(),
             [&] { ShowOnOffValue(ipFraseSubjuntivo, s.EsSubjuntivoDeFrase()); });
    byWord(ipBEParticipio, s.BuscarParticipioConBeEnFrase(w),
           [&] { ShowOnOffValue(ipBEParticipio, s.EsParticipioConBePalabra()); });
    byPhrase(ipAdjetival1, s.HayOpcionAdjetival1(), [&] { ShowOnOffValue(ipAdjetival1, s.ObtenerAdjetival1() != 0); });
    byWord(ipAdjetival2, s.BuscarAdjetivalEnFrase(w), [&] { ShowOnOffValue(ipAdjetival2, s.EsAdjetivalPalabra()); });
    byPhrase(ipAdjetival3, s.HayOpcionAdjetival3(), [&] { ShowOnOffValue(ipAdjetival3, s.EsAdjetival3()); });
    byWord(ipImperativo, s.BuscarImperativoEnFrase(w), [] {});
    byWord(ipNombresPropios, s.BuscarNombrePropioEnFrase(w),
           [&] { ShowOnOffValue(ipNombresPropios, s.EsNombrePropioPalabra()); });
    byPhrase(ipGeneroAutor, s.HayPrimeraPersonaEnFrase(), [&] {
      SelectFirstWordWithCategory();
      ShowOnOffValue(ipGeneroAutor, s.ObtenerAutorMasculino());
    });
    byPhrase(ipNumeroAutor, s.HayPronombreYouEnFrase(), [&] {
      SelectFirstWordWithCategory();
      ShowOnOffValue(ipNumeroAutor, s.ObtenerAutorSingular());
    });
    byPhrase(ipFormatoNoticias, s.HayOpcionFormatoDeNoticias(), [&] {
      SelectFirstWordWithCategory();
      ShowOnOffValue(ipFormatoNoticias, s.EsFormatoDeNoticias());
    });
    Action("acIdiomLiteral")->setEnabled(s.BuscarModismoLiteralEnFrase(w));
    const bool move = s.PuedeMoverFrase();
    Action("acPhraseMoveThatLeft")->setEnabled(move);
    Action("acPhraseMoveThatRight")->setEnabled(move);
    byWord(ipHAVE, s.BuscarHaveEnFrase(w), [&] { ShowOnOffValue(ipHAVE, s.EsHaveIdiomaticoPalabra()); });
    // The value queries moved the selection; the user's word is selected
    // again.
    if (selected >= 0 && s.ObtenerPalabraElegida() != selected) s.ElegirPalabra(selected);
  } else {
    for (TItemProperties* row : rows_) row->HideRow();
    Action("acIdiomLiteral")->setEnabled(false);
    Action("acPhraseMoveThatLeft")->setEnabled(false);
    Action("acPhraseMoveThatRight")->setEnabled(false);
  }
  for (TItemProperties* row : rows_) row->update();
}

// Carries a changed row into the analysis in a fixed order: ask the query again, select the word
// it concerns, apply the value, then refresh the texts. The setters take no word index, so the
// selection has to be made before them.
void TfrControlDeSintaxis::ModifierChanged(TItemProperties* row) {
  if (!sesion_) return;
  TPhraseAnalysis& s = *sesion_;
  int w = -1;
  bool found = true;
  // Step 1: the row's query must still hold (not asked again for the three
  // phrase rows).
  if (row == ipGenero) found = s.BuscarPalabraDeGeneroAmbiguo(w);
  else if (row == ipArticulo) found = s.HayArticuloDeSustantivo(w);
  else if (row == ipVerboSubjuntivo) found = s.BuscarSubjuntivoEnFrase(w);
  else if (row == ipTiempo) found = s.BuscarTiempoVerbalEnFrase(w);
  else if (row == ipGerundio) found = s.BuscarGerundioEnFrase(w);
  else if (row == ipProgresivo) found = s.BuscarProgresivoEnFrase(w);
  else if (row == ipPosesivoHAVE) found = s.BuscarPosesivoHaveEnFrase(w);
  else if (row == ipBEParticipio) found = s.BuscarParticipioConBeEnFrase(w);
  else if (row == ipAdjetival2) found = s.BuscarAdjetivalEnFrase(w);
  else if (row == ipImperativo) found = s.BuscarImperativoEnFrase(w);
  else if (row == ipNombresPropios) found = s.BuscarNombrePropioEnFrase(w);
  else if (row == ipGeneroAutor) found = s.HayPrimeraPersonaEnFrase();
  else if (row == ipNumeroAutor) found = s.HayPronombreYouEnFrase();
  else if (row == ipFormatoNoticias) found = s.HayOpcionFormatoDeNoticias();
  else if (row == ipHAVE) found = s.BuscarHaveEnFrase(w);
  // When the query no longer holds, the change is dropped before the selection or the analysis is
  // altered.
  if (!found) return;
  TWaitCursor wait;
  const bool phraseRow = row == ipFraseSubjuntivo || row == ipAdjetival1 || row == ipAdjetival3;
  const bool authorRow = row == ipGeneroAutor || row == ipNumeroAutor || row == ipFormatoNoticias;
  if (authorRow) {
    SelectFirstWordWithCategory();
    // This selection was made directly on the analysis, without SelectWord, so the window's own
    // record of the selected word is brought up to date by hand.
    selectedWord_ = s.ObtenerPalabraElegida();
  } else if (!phraseRow) {
    SelectWord(w, true, false, false);
  }
  const bool on = FirstValueChosen(row) != 0;
  bool ok = true;
  if (row == ipGenero) ok = s.PonerGeneroDeSustantivo(on);
  else if (row == ipArticulo) ok = s.PonerArticuloDeSustantivo(on);
  else if (row == ipVerboSubjuntivo) ok = s.AlternarSubjuntivo(on);
  else if (row == ipTiempo) {
    const int index = ChosenValueIndex(row);
    // Undoes the index shift made in RefreshModifiers, telling the two lists apart by their
    // length. Index 0 gives tense 1 in the three-value list and tense 2 in the two-value list.
    ok = s.PonerTiempoVerbal(row->Items().size() == 3 ? index + 1 : index + 2);
  } else if (row == ipGerundio) ok = s.PonerGerundio(on);
  else if (row == ipProgresivo) ok = s.PonerProgresivo(ChosenValueIndex(row));
  else if (row == ipPosesivoHAVE) ok = s.PonerPosesivoHave(on);
  else if (row == ipFraseSubjuntivo) ok = s.PonerSubjuntivoDeFrase(on);
  else if (row == ipBEParticipio) ok = s.PonerParticipioConBe(on);
  else if (row == ipAdjetival1) ok = s.PonerAdjetival1(on ? 1 : 0);
  else if (row == ipAdjetival2) ok = s.PonerAdjetival2(on);
  else if (row == ipAdjetival3) ok = s.PonerAdjetival3(on);
  else if (row == ipImperativo) ok = s.PonerImperativo(on);
  else if (row == ipNombresPropios) ok = s.PonerNombrePropio();
  else if (row == ipGeneroAutor) ok = s.PonerGeneroDelAutor(on);
  else if (row == ipNumeroAutor) ok = s.PonerNumeroDelAutor(on);
  else if (row == ipFormatoNoticias) ok = s.PonerFormatoDeNoticias(on);
  else if (row == ipHAVE) ok = s.PonerHaveIdiomatico(on);
  // A refused change ends the analysis and hands on no context. With sesion_ then empty, later
  // modifier changes return at their first check until a phrase is loaded again.
  if (!ok) {
    EndAnalysis(false);
    return;
  }
  if (row == ipImperativo || row == ipNombresPropios) {
    RefreshTexts(false);
    SelectWord(w, true, true, false);
  } else {
    RefreshTexts(true);
  }
  if (row == ipGenero) ipGeneroAutor->update();
  if (row == ipGeneroAutor) ipGenero->update();
}

// Follows the same order as ModifierChanged: query, select, apply, refresh. The word found at the
// start is selected once more at the end, after the texts have been refreshed.
void TfrControlDeSintaxis::Split() {
  if (!sesion_) return;
  int w = -1;
  if (!sesion_->BuscarModismoLiteralEnFrase(w)) return;
  TWaitCursor wait;
  SelectWord(w, true, false, false);
  if (!sesion_->SepararModismo()) {
    EndAnalysis(false);
    return;
  }
  // The flag is used up here: a pending one causes one rebuild of the categories and is cleared
  // before the texts are refreshed.
  if (ClickProgramatico) RebuildCategories();
  ClickProgramatico = false;
  RefreshTexts(false);
  SelectWord(w, true, true, false);
}

}  // namespace parlino
