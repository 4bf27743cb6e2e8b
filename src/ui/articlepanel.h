#pragma once
#include "catalogue/articletable.h"

#include <QObject>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace orvo {

class FileChooser;
class Messenger;
class TfrmTrazi;
class TizvestajForm;
struct RegisterState;

// The article group of the main window: the article editor, the grid
// sgArticles over the ArticleTable, correction, article file, search and
// the list report. Works without a register; the two transfer buttons are
// only created here and wired by the window.
class ArticlePanel : public QObject {
  Q_OBJECT
 public:
  // Builds its controls inside gbArticles. serial gives the register serial
  // number for the proposed file name; search and report live as long as
  // the window and are not owned.
  ArticlePanel(QGroupBox* gbArticles, Messenger& messenger, FileChooser& files, const RegisterState& reg,
               TfrmTrazi* search, TizvestajForm* report, std::function<QString()> serial,
               QObject* parent = nullptr);

  ArticleTable& table() { return table_; }
  QTableView* grid() const { return sgArticles; }
  QPushButton* btnARead() const { return btnARead_; }
  QPushButton* btnAWrite() const { return btnAWrite_; }

  // Start-up fill: table defaults, current cell row 1 column 1, editor
  // defaults (tax letter А, department "0").
  // Start-up: the editor's tax letters, the 3000 default rows with row 1 in
  // the editor; later the editor's first letter and department; the search
  // buttons' captions.
  void startup();
  void selectEditorDefaults();
  void setSearchCaptions();

  void loadArticleEditor(int row) { LoadArticleEditor(row); }
  void LoadArticleEditor(int row);
  // The row of the grid's current cell (1 when there is none).
  int currentRow() const;
  // Makes row the current row, keeping the current column, and scrolls it
  // into view; the editor is reloaded only when the row changes.
  void setCurrentRow(int row);
  // Makes (row, column) the current cell.
  void setCurrentCell(int row, int column);
  // A scanned code for the bar-code field, whole even beyond 13 characters.
  void setBarcodeText(const QString& code);

  // How the search window is shown; modal by default. Tests replace it.
  void setSearchShower(std::function<void(TfrmTrazi&)> shower) { searchShower_ = std::move(shower); }

  // Controls, named as their objectName.
  QGroupBox* gbArticles = nullptr;
  QTableView* sgArticles = nullptr;
  QLineEdit* edtArticleName = nullptr;
  QLineEdit* edtBarkod = nullptr;
  QComboBox* cbAStand = nullptr;
  QLineEdit* edtAPrice = nullptr;
  QComboBox* cbATG = nullptr;
  QLabel* Label39 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* LabelBarkod = nullptr;
  QLabel* Label21 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label17 = nullptr;
  QLabel* Label6 = nullptr;
  QPushButton* btnACor = nullptr;
  QPushButton* btnAFSave = nullptr;
  QPushButton* btnAFLoad = nullptr;
  QPushButton* BtnPretraga = nullptr;
  QToolButton* BitBtn1 = nullptr;

 public slots:
  void sgArticlesClick();
  void btnACorClick();
  void btnAFSaveClick();
  void btnAFLoadClick();
  void BtnPretragaClick();
  void BitBtn1Click();

 private:
  QString proposedFileName() const;

  ArticleTable table_;
  Messenger& messenger_;
  FileChooser& files_;
  const RegisterState& reg_;
  TfrmTrazi* search_;
  TizvestajForm* report_;
  std::function<QString()> serial_;
  std::function<void(TfrmTrazi&)> searchShower_;
  QPushButton* btnARead_ = nullptr;
  QPushButton* btnAWrite_ = nullptr;
};

}  // namespace orvo
