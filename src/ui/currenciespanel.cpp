/*
 * Lays out currency names and rates as two blocks of rows and passes them as plain texts to and
 * from the currencies exchange. One signal brings all the rows of a read together, and a write
 * sends all of them in one call. Rates are neither parsed nor checked here. The table built at the
 * end of the constructor ties field names to line edits and hints, so that the feedback can find
 * the control a name stands for.
 */
#include "ui/currenciespanel.h"

#include "exchange/currenciesexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldnames.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

constexpr int kFieldLimit = 18;

}  // namespace

CurrenciesPanel::CurrenciesPanel(QGroupBox* group, CurrenciesExchange& exchange, const ShownReads* shown)
    : QObject(group), GB_Valuti(group), exchange_(exchange) {
  lblValuta = makeLabel(group, "lblValuta", {6, 18, 117, 14});
  lblRate = makeLabel(group, "lblRate", {6, 108, 117, 14});
  for (int c = 0; c < kCurrencyCount; ++c) {
    const QString n = QString::number(c + 1);
    // Rows are 24 apart: names at 32, 56 and 80, rates at 124, 148 and 172. The last name field
    // ends at 100, clear of the rate heading at 108.
    const int nameTop = 32 + 24 * c;
    const int rateTop = 124 + 24 * c;
    lblNameRow[c] = makeLabel(group, "lblValutaRow" + n, {6, nameTop, 18, 20});
    edtValuta[c] = makeRegisterTextField(group, "edtValuta" + n, {24, nameTop, 99, 20}, kFieldLimit);
    lblRateRow[c] = makeLabel(group, "lblRateRow" + n, {6, rateTop, 18, 20});
    edtRate[c] = makeRegisterTextField(group, "edtRate" + n, {24, rateTop, 99, 20}, kFieldLimit);
  }
  btnVRead = new QPushButton(group);
  btnVRead->setObjectName("btnVRead");
  btnVRead->setGeometry(8, 252, 113, 25);
  btnVWrite = new QPushButton(group);
  btnVWrite->setObjectName("btnVWrite");
  btnVWrite->setGeometry(8, 280, 113, 25);
  connect(btnVRead, &QPushButton::clicked, this, &CurrenciesPanel::btnVReadClick);
  connect(btnVWrite, &QPushButton::clicked, this, &CurrenciesPanel::btnVWriteClick);

  connect(&exchange_, &CurrenciesExchange::currenciesRead, this,
          whenShown(shown, [this](const CurrencyTexts& c) { showCurrencies(c); }));
  connect(&exchange_, &CurrenciesExchange::writeEnabled, this, whenShown(shown, [this] { btnVWrite->setEnabled(true); }));

  std::vector<FieldEntry> fields;
  for (int c = 0; c < kCurrencyCount; ++c) {
    // Captured by value below, since c is gone by the time the hint is asked for; the text is read
    // only then.
    QLineEdit* name = edtValuta[c];
    // Field names count from 1 and the arrays from 0, so edtValuta[0] is currencies.1.name.
    const QString n = QString::number(c + 1);
    fields.push_back({"currencies." + n + ".name", name,
                      [name] { return hint::text(kCurrencyNameMinChars, kCurrencyNameBytes, name->text()); }});
    fields.push_back({"currencies." + n + ".rate", edtRate[c], hint::currencyRate});
  }
  feedback_ = new WriteFeedback(exchange_, group, {8, 232, 113, 18}, QStringLiteral("btnVWriteSign"),
                                fieldTable(std::move(fields)));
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
  // The captions must already be set, as they become part of the accessible names.
  for (QPushButton* b : {btnVRead, btnVWrite}) nameButtonFor(b, text::profile::AreaCurrencies);
  namespace f = text::field;
  for (int k = 0; k < kCurrencyCount; ++k) {
    edtValuta[k]->setAccessibleName(f::Row.arg(f::Currency.arg(k + 1), f::Name));
    edtRate[k]->setAccessibleName(f::Row.arg(f::Currency.arg(k + 1), f::Rate));
  }
}

void CurrenciesPanel::btnVReadClick() {
  feedback_->otherStarting();
  exchange_.read();
}

// Replaces every name and rate, so anything typed but not yet written is lost when a read arrives.
void CurrenciesPanel::showCurrencies(const CurrencyTexts& shown) {
  for (int k = 0; k < kCurrencyCount; ++k) {
    showRegisterText(edtValuta[k], shown[k].name);
    showRegisterText(edtRate[k], shown[k].rate);
  }
}

void CurrenciesPanel::btnVWriteClick() {
  CurrencyTexts typed;
  // Position alone tells the currencies apart: an empty row is sent as empty texts and the rows
  // after it do not move up.
  for (int k = 0; k < kCurrencyCount; ++k) typed[k] = {edtValuta[k]->text(), edtRate[k]->text()};
  feedback_->writeStarting();
  exchange_.write(typed);
}

}  // namespace orvo
