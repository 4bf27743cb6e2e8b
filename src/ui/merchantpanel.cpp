/*
 * Lays out the merchant's five captioned text fields with a Read and a Write button in a given
 * group box, and carries their texts to and from a MerchantExchange. Read only starts the
 * exchange; the texts come back later through its merchantRead signal, which ends in show(). Write
 * gathers the boxes with data() and hands them over as one record. WriteFeedback is told of either
 * exchange before it starts. The constructor leaves captions and buttons without text until
 * setCaptions() runs.
 */
#include "ui/merchantpanel.h"

#include "exchange/merchantexchange.h"
#include "params/merchant.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"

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
  // Takes the same top as its caption: with 22 the caption covers 22 to 35 and the field starts at
  // 37. Rows lie 46 apart, which leaves 10 pixels between a field and the next caption.
  return makeRegisterTextField(parent, QString::fromLatin1(name), {8, top + 15, 250, 21}, kBoxLength);
}

}  // namespace

// The group owns the controls as their parent. The exchange is held by reference and has to
// outlive the panel.
MerchantPanel::MerchantPanel(QGroupBox* group, MerchantExchange& exchange, const ShownReads* shown)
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

  // Each caption names its field for a screen reader.
  lblDZL_Name->setBuddy(edtDZL_Name);
  lblPr_Name->setBuddy(edtPr_Name);
  lblDZL_Addr->setBuddy(edtDZL_Addr);
  lblPr_Tel->setBuddy(edtPr_Tel);
  lblDZL_Bulstat->setBuddy(edtDZL_Bulstat);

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
  // Each call puts its second widget straight after its first, so the calls must run along the
  // chain from front to back. The resulting order differs from the boxes' order on screen.
  QWidget::setTabOrder(edtDZL_Name, edtDZL_Addr);
  QWidget::setTabOrder(edtDZL_Addr, edtPr_Name);
  QWidget::setTabOrder(edtPr_Name, edtPr_Tel);
  QWidget::setTabOrder(edtPr_Tel, btnCompanyRead);
  QWidget::setTabOrder(btnCompanyRead, btnCompanyWrite);

  connect(&exchange_, &MerchantExchange::writeEnabled, btnCompanyWrite,
          whenShown(shown, [this](bool on) { btnCompanyWrite->setEnabled(on); }));
  connect(&exchange_, &MerchantExchange::merchantRead, this,
          whenShown(shown, [this](const MerchantData& d) { show(d); }));

  // Returns a closure that reads the field when it is called, so a hint judges the text as it
  // stands then. Both arguments are captured by value because they end with this call.
  auto text = [](QLineEdit* e, int min) {
    return [e, min] { return hint::text(min, kMerchantFieldWidth - 1, e->text()); };
  };
  // The statistical number is required; the other texts may be empty.
  feedback_ = new WriteFeedback(exchange_, group, {137, 259, 121, 18}, QStringLiteral("btnCompanyWriteSign"),
                                fieldTable({{QStringLiteral("merchant.premises"), edtPr_Name, text(edtPr_Name, 0)},
                                            {QStringLiteral("merchant.phone"), edtPr_Tel, text(edtPr_Tel, 0)},
                                            {QStringLiteral("merchant.name"), edtDZL_Name, text(edtDZL_Name, 0)},
                                            {QStringLiteral("merchant.address"), edtDZL_Addr, text(edtDZL_Addr, 0)},
                                            {QStringLiteral("merchant.statno"), edtDZL_Bulstat, text(edtDZL_Bulstat, 1)}}));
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
  for (QPushButton* b : {btnCompanyRead, btnCompanyWrite}) nameButtonFor(b, text::profile::AreaMerchant);
}

MerchantData MerchantPanel::data() const {
  // Matched to the record's members by position. All five values are QStrings, so a swapped pair
  // would still compile and send a text to the wrong field.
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

void MerchantPanel::btnCompanyReadClick() {
  // Comes before read(), so the feedback already knows that the coming exchange is not a write.
  feedback_->otherStarting();
  exchange_.read();
}

void MerchantPanel::btnCompanyWriteClick() {
  feedback_->writeStarting();
  // The texts go out as they stand at the click, with no check here of length or of the required
  // number.
  exchange_.write(data());
}

}  // namespace orvo
