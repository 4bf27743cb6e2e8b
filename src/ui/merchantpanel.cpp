#include "ui/merchantpanel.h"

#include "exchange/merchantexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kBoxLength = 18;

// Caption and field of one merchant text, the field below its caption.
QLabel* caption(QWidget* parent, const char* name, int top) {
  return makeLabel(parent, QString::fromLatin1(name), {8, top, 250, 14});
}
QLineEdit* box(QWidget* parent, const char* name, int top) {
  return makeRegisterTextField(parent, QString::fromLatin1(name), {8, top + 15, 250, 21}, kBoxLength);
}

}  // namespace

MerchantPanel::MerchantPanel(QGroupBox* group, MerchantExchange& exchange)
    : QObject(group), GBCompany(group), exchange_(exchange) {
  lblDZL_Name = caption(group, "lblDZL_Name", 22);
  edtDZL_Name = box(group, "edtDZL_Name", 22);
  lblPr_Name = caption(group, "lblPr_Name", 68);
  edtPr_Name = box(group, "edtPr_Name", 68);
  lblDZL_Addr = caption(group, "lblDZL_Addr", 114);
  edtDZL_Addr = box(group, "edtDZL_Addr", 114);
  lblPr_Tel = caption(group, "lblPr_Tel", 160);
  edtPr_Tel = box(group, "edtPr_Tel", 160);
  lblDZL_Bulstat = caption(group, "lblDZL_Bulstat", 206);
  edtDZL_Bulstat = box(group, "edtDZL_Bulstat", 206);

  btnCompanyRead = new QPushButton(group);
  btnCompanyRead->setObjectName("btnCompanyRead");
  btnCompanyRead->setGeometry(8, 279, 121, 25);
  btnCompanyWrite = new QPushButton(group);
  btnCompanyWrite->setObjectName("btnCompanyWrite");
  btnCompanyWrite->setGeometry(137, 279, 121, 25);
  connect(btnCompanyRead, &QPushButton::clicked, this, &MerchantPanel::btnCompanyReadClick);
  connect(btnCompanyWrite, &QPushButton::clicked, this, &MerchantPanel::btnCompanyWriteClick);

  // The keyboard goes to the required number first.
  QWidget::setTabOrder(edtDZL_Bulstat, edtDZL_Name);
  QWidget::setTabOrder(edtDZL_Name, edtDZL_Addr);
  QWidget::setTabOrder(edtDZL_Addr, edtPr_Name);
  QWidget::setTabOrder(edtPr_Name, edtPr_Tel);
  QWidget::setTabOrder(edtPr_Tel, btnCompanyRead);
  QWidget::setTabOrder(btnCompanyRead, btnCompanyWrite);

  connect(&exchange_, &MerchantExchange::writeEnabled, btnCompanyWrite, &QPushButton::setEnabled);
  connect(&exchange_, &MerchantExchange::merchantRead, this, &MerchantPanel::show);
}

void MerchantPanel::setCaptions() {
  namespace c = text::caption;
  GBCompany->setTitle(c::Page1);
  lblDZL_Name->setText(c::MerchantName);
  lblPr_Name->setText(c::PremisesName);
  lblDZL_Addr->setText(c::MerchantAddress);
  lblPr_Tel->setText(c::MerchantPhone);
  lblDZL_Bulstat->setText(c::MerchantStatNo);
  btnCompanyRead->setText(c::ReadButton);
  btnCompanyWrite->setText(c::WriteButton);
}

MerchantData MerchantPanel::data() const {
  return {edtDZL_Name->text(), edtPr_Name->text(), edtDZL_Addr->text(), edtPr_Tel->text(),
          edtDZL_Bulstat->text()};
}

void MerchantPanel::show(const MerchantData& d) {
  showRegisterText(edtPr_Name, d.premises);
  showRegisterText(edtPr_Tel, d.phone);
  showRegisterText(edtDZL_Name, d.name);
  showRegisterText(edtDZL_Addr, d.address);
  showRegisterText(edtDZL_Bulstat, d.statNo);
}

void MerchantPanel::btnCompanyReadClick() { exchange_.read(); }

void MerchantPanel::btnCompanyWriteClick() { exchange_.write(data()); }

}  // namespace orvo
