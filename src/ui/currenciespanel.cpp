#include "ui/currenciespanel.h"

#include "link/linkengine.h"
#include "link/texttable.h"
#include "params/currencies.h"
#include "params/decimal.h"
#include "ui/win1251validator.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kFieldLimit = 18;

QLabel* caption(QWidget* parent, const QString& name, QRect geometry) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(geometry);
  return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, QRect geometry) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setGeometry(geometry);
  e->setMaxLength(kFieldLimit);
  e->setValidator(new Win1251Validator(e));
  return e;
}

}  // namespace

CurrenciesPanel::CurrenciesPanel(QGroupBox* group, LinkEngine& engine)
    : QObject(group), GB_Valuti(group), engine_(engine) {
  lblValuta = caption(group, "lblValuta", {6, 18, 117, 14});
  lblRate = caption(group, "lblRate", {6, 108, 117, 14});
  for (int c = 0; c < kCurrencyCount; ++c) {
    const QString n = QString::number(c + 1);
    const int nameTop = 32 + 24 * c;
    const int rateTop = 124 + 24 * c;
    lblNameRow[c] = caption(group, "lblValutaRow" + n, {6, nameTop, 18, 20});
    edtValuta[c] = edit(group, "edtValuta" + n, {24, nameTop, 99, 20});
    lblRateRow[c] = caption(group, "lblRateRow" + n, {6, rateTop, 18, 20});
    edtRate[c] = edit(group, "edtRate" + n, {24, rateTop, 99, 20});
  }
  btnVRead = new QPushButton(group);
  btnVRead->setObjectName("btnVRead");
  btnVRead->setGeometry(8, 252, 113, 25);
  btnVWrite = new QPushButton(group);
  btnVWrite->setObjectName("btnVWrite");
  btnVWrite->setGeometry(8, 280, 113, 25);
  connect(btnVRead, &QPushButton::clicked, this, &CurrenciesPanel::btnVReadClick);
  connect(btnVWrite, &QPushButton::clicked, this, &CurrenciesPanel::btnVWriteClick);

  engine_.setHandler(Code::ReadCurrencies, [this](const QByteArray& p) { onCurrencies(p); });
}

void CurrenciesPanel::setCaptions() {
  namespace c = text::caption;
  GB_Valuti->setTitle(c::Currencies);
  lblValuta->setText(c::CurrencyName);
  lblRate->setText(c::CurrencyRate);
  for (int k = 0; k < kCurrencyCount; ++k) {
    lblNameRow[k]->setText(c::CurrencyRows[k]);
    lblRateRow[k]->setText(c::CurrencyRows[k]);
  }
  btnVRead->setText(c::ReadButton);
  btnVWrite->setText(c::WriteButton);
}


void CurrenciesPanel::btnVReadClick() { engine_.readCommand(Code::ReadCurrencies); }

void CurrenciesPanel::onCurrencies(const QByteArray& payload) {
  engine_.beginResponse();
  const CurrencyTexts shown = decodeCurrencies(payload, decimalSeparator());
  for (int k = 0; k < kCurrencyCount; ++k) {
    edtValuta[k]->setText(shown[k].name);
    edtRate[k]->setText(shown[k].rate);
  }
  engine_.endResponse();
  btnVWrite->setEnabled(true);
}

void CurrenciesPanel::btnVWriteClick() {
  if (!engine_.beginWrite(1)) return;
  CurrencyTexts typed;
  for (int k = 0; k < kCurrencyCount; ++k) typed[k] = {edtValuta[k]->text(), edtRate[k]->text()};
  const auto payload = encodeCurrencies(typed, decimalSeparator());
  if (!payload) {
    engine_.clearTx();  // a refused frame never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
  } else if (!engine_.SendOnce(engine_.build(Code::WriteCurrencies, *payload))) {
    return;
  }
  engine_.endWrite();
}

}  // namespace orvo
