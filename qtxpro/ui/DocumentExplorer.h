// Two tool windows beside the main window: the document explorer, a tree of
// the open documents (one node per tab, in tab order) and of the documents
// opened recently (most recent first, kept in the options file), and the
// list of the words the last translation of the active document left
// untranslated, which finds a word in both panes when clicked.
#pragma once
#include <QDockWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace parlino {

class IniFile;
class TBiligualActionList;
class TfrPrincipal;

inline constexpr const char* kClosedDocumentsSection = "Closed Documents";

class TfrExploradorDeDocumentos : public QDockWidget {
  Q_OBJECT

 public:
  // Groups of the tree.
  static constexpr int kOpenDocuments = 0;
  static constexpr int kRecentlyOpened = 1;

  // Loads the recently opened documents from the user's options file.
  explicit TfrExploradorDeDocumentos(TfrPrincipal* main);

  QTreeWidget* tvListaDocumentos;
  TBiligualActionList* taAccionesDelExplorador;

  // Group 0 appends, group 1 puts the node first; the node is selected.
  void AddDocumentNode(int group, const QString& path);
  // Sets the text of node `index` of the group, when there is one.
  void RenameDocumentNode(int group, const QString& path, int index);
  // Removes the first node of the group whose text is the path (letter case
  // aside). With `close`, only nodes of tabs other than the active one
  // count, and the tab of the node found is closed with it.
  void RemoveDocumentNode(int group, const QString& path, bool close);
  // The group's root, or null for another number.
  QTreeWidgetItem* GetGroupNode(int group) const;
  // Removes node `index` of the group, when there is one.
  void RemoveDocumentNodeAt(int group, int index);
  // The texts of the group's nodes, in order.
  QStringList Documents(int group) const;

  // The recently opened group in the options file's [Closed Documents]:
  // "Count" and "Document0" (the oldest) upwards. Without a file, the user's
  // options file is used (and written at once).
  void SaveClosedDocuments(IniFile* file = nullptr);
  void LoadClosedDocuments(IniFile* file = nullptr);

  void ApplyInterfaceLanguage();
  void acExplorerOpenDocumentExecute();
  void acExplorerExpandTreeExecute();
  void acExplorerCollapseTreeExecute();
  void acExplorerEmptyClosedDocumentsExecute();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void tvListaDocumentosChange(QTreeWidgetItem* node);
  void UpdateActions(QTreeWidgetItem* node);
  // The selected node, one level (its children keep their state).
  void ExpandSelected(bool expand);
  QTreeWidgetItem* NewNode(const QString& path);

  TfrPrincipal* main_;
  QTreeWidgetItem* open_;
  QTreeWidgetItem* recent_;
  bool expanding_ = false;  // the tree changes because of expand or collapse
};

class TfrPalabrasNoTraducidas : public QWidget {
  Q_OBJECT

 public:
  explicit TfrPalabrasNoTraducidas(TfrPrincipal* main);

  QTreeWidget* lvListaPalabrasSinTraducir;

  // Rebuilds the list from the active document's untranslated words.
  void FillList();
  void ApplyInterfaceLanguage();
  // What the selected item's change and a click on it do.
  void lvListaPalabrasSinTraducirChange(QTreeWidgetItem* item);
  void lvListaPalabrasSinTraducirClick(QTreeWidgetItem* item);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TfrPrincipal* main_;
};

}  // namespace parlino
