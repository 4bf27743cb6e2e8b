#pragma once
#include "ui/shownreads.h"
#include "params/merchant.h"

#include <QObject>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WriteFeedback;

class MerchantExchange;

// The merchant's and the premises' five texts, read and written by the
// merchant exchange. The boxes stand in screen order; the record keeps its
// own order.
class MerchantPanel : public QObject {
  Q_OBJECT
 public:
  MerchantPanel(QGroupBox* group, MerchantExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  void btnCompanyReadClick();
  void btnCompanyWriteClick();

  MerchantData data() const;
  void show(const MerchantData& data);

  QGroupBox* GBCompany;
  QLabel* lblDZL_Name;
  QLineEdit* edtDZL_Name;
  QLabel* lblPr_Name;
  QLineEdit* edtPr_Name;
  QLabel* lblDZL_Addr;
  QLineEdit* edtDZL_Addr;
  QLabel* lblPr_Tel;
  QLineEdit* edtPr_Tel;
  QLabel* lblDZL_Bulstat;
  QLineEdit* edtDZL_Bulstat;
  QPushButton* btnCompanyRead;
  QPushButton* btnCompanyWrite;

 private:
  MerchantExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
