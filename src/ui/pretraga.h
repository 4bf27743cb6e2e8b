#pragma once
#include "catalogue/articlesearch.h"

#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvo {

class ArticleTable;

// The article search window: created once, shown modally, keeps its text,
// choice and result label between openings.
class TfrmTrazi : public QDialog {
  Q_OBJECT
 public:
  explicit TfrmTrazi(QWidget* parent = nullptr);

  // The table searched and how a found row becomes the grid's current row.
  void setTarget(const ArticleTable* table, std::function<void(int row)> selectRow);

  // Puts a scanned code into the search field and selects "BarKod".
  void setBarcode(const QString& code);

  SearchBy searchBy() const;
  void setSearchBy(SearchBy by);

  QLineEdit* EdtTrazi = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  QRadioButton* rbBarKod = nullptr;
  QRadioButton* rbNaziv = nullptr;
  QPushButton* BtnTrazi = nullptr;
  QLabel* LblTrazi = nullptr;

 public slots:
  void BtnTraziClick();

 private:
  QButtonGroup* choice_ = nullptr;
  const ArticleTable* table_ = nullptr;
  std::function<void(int)> selectRow_;
};

}  // namespace orvo
