#pragma once
#include "ui/shownreads.h"
#include <QObject>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTimeEdit;

namespace orvo {

class WriteFeedback;

class ControlSwitcher;
class TaxRatesExchange;
struct TaxRateInfo;

// The nine tax rates with the decimals setting and the date, time and count
// of their changes, read and written by the tax rates exchange.
class TaxRatesPanel : public QObject {
  Q_OBJECT
 public:
  TaxRatesPanel(QGroupBox* group, TaxRatesExchange& exchange, ControlSwitcher& switcher,
                const ShownReads* shown = nullptr);

  void setCaptions();
  // Start-up: the change pickers to now; the grid's header cells and its
  // column of letters; the first data cell made current.
  void setPickersToNow();
  void fillGrid();
  void selectFirstCell();
  void btnTGReadClick();
  void btnTGWriteClick();

  QGroupBox* gbTaxGroups;
  QTableWidget* sgTaxGroups;
  QCheckBox* chbRealNumbers;
  QLabel* chbRealNumbersLabel;
  QLabel* lblTGDate;
  QDateEdit* dtpTaxGroups;
  QLabel* lblTGTime;
  QTimeEdit* dtpTGTime;
  QPushButton* btnTGRead;
  QPushButton* btnTGWrite;

 private:
  void showRates(const TaxRateInfo& info);
  QString cell(int row, int column) const;
  void setCell(int row, int column, const QString& value);

  TaxRatesExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
  ControlSwitcher& switcher_;
};

}  // namespace orvo
