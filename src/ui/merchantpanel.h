#pragma once
#include "params/merchant.h"

#include <QObject>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class LinkEngine;

// The merchant's and the premises' five texts: read with 0x30, written with
// 0x35. The boxes stand in screen order; the record keeps its own order.
class MerchantPanel : public QObject {
  Q_OBJECT
 public:
  MerchantPanel(QGroupBox* group, LinkEngine& engine);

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
  void onMerchant(const QByteArray& payload);

  LinkEngine& engine_;
};

}  // namespace orvo
