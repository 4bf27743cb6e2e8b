#pragma once
#include "ui/shownreads.h"
#include <QObject>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WriteFeedback;

class CashiersExchange;
struct CashierEntry;

// The sixteen cashiers with their passwords and the administrator and
// service passwords, read and written by the cashiers exchange. Passwords
// are never shown unless the user asks, and never logged.
class CashiersPanel : public QObject {
  Q_OBJECT
 public:
  CashiersPanel(QGroupBox* group, CashiersExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  // Fields empty, passwords hidden.
  void startup();
  void btnOReadClick();
  void btnOWriteClick();
  // Shows the digits of every password field, or hides them again.
  void setPasswordsShown(bool shown);

  QGroupBox* gbOperators;
  QLabel* Label24;  // row number heading
  QLabel* Label25;  // name heading
  QLabel* Label36;  // passwords heading
  QLabel* Label26;
  QLabel* Label37;
  QLabel* Label38;
  std::array<QLabel*, 16> lblOp{};
  std::array<QLineEdit*, 16> edtOp{};     // edtOp1 ... edtOp16
  std::array<QLineEdit*, 16> edtOPass{};  // edtOPass1 ... edtOPass16
  QLineEdit* edtAdminPass;
  QLineEdit* edtServicePass;
  QCheckBox* chbShowPasswords;
  QPushButton* btnORead;
  QPushButton* btnOWrite;

 private:
  void showEntry(const CashierEntry& entry);

  CashiersExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
