#pragma once
#include "ui/shownreads.h"
#include "params/currencies.h"

#include <QObject>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WriteFeedback;

class CurrenciesExchange;

// Three foreign currencies with their rates in hundredths: read with 0xB0,
// written with 0xB5. The window keeps this group hidden; its handlers work
// all the same, and a 0xB0 answer is taken whenever one arrives.
class CurrenciesPanel : public QObject {
  Q_OBJECT
 public:
  CurrenciesPanel(QGroupBox* group, CurrenciesExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  void btnVReadClick();
  void btnVWriteClick();

  QGroupBox* GB_Valuti;
  QLabel* lblValuta;
  QLabel* lblRate;
  std::array<QLabel*, 3> lblNameRow{};
  std::array<QLabel*, 3> lblRateRow{};
  std::array<QLineEdit*, 3> edtValuta{};  // edtValuta1 ... edtValuta3
  std::array<QLineEdit*, 3> edtRate{};    // edtRate1 ... edtRate3
  QPushButton* btnVRead;
  QPushButton* btnVWrite;

 private:
  void showCurrencies(const CurrencyTexts& shown);

  CurrenciesExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
