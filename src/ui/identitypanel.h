#pragma once
#include "ui/shownreads.h"
#include <QObject>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace orvo {

class WriteFeedback;

class IdentityExchange;
struct IdentityInfo;

// The register's identity and fiscalization on the window: serial numbers,
// tax number and commissioning date and time; the chains run in the
// identity exchange.
class IdentityPanel : public QObject {
  Q_OBJECT
 public:
  IdentityPanel(QWidget* form, IdentityExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  void startup();  // pickers to the current date and time
  void btnReadClick();
  void btnWriteClick();

  QLineEdit* edtETAFP_Ser_No;
  QLineEdit* edtFP_Ser_No;
  QLineEdit* edtDZL_DanNo;
  QLabel* lblETAFP_Ser_No;
  QLabel* lblFP_Ser_No;
  QLabel* lblDZL_DanNo;
  QGroupBox* GB1;
  QLabel* Label1;
  QLabel* Label2;
  QDateEdit* dtpDate;
  QTimeEdit* dtpTime;
  QPushButton* btnRead;
  QPushButton* btnWrite;

 private:
  void showIdentity(const IdentityInfo& info);
  void lockFiscalized();

  IdentityExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
