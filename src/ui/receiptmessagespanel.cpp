#include "ui/receiptmessagespanel.h"

#include "exchange/receiptmessagesexchange.h"
#include "link/texttable.h"
#include "ui/controls.h"
#include "ui/fieldhints.h"
#include "ui/writefeedback.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace orvo {

namespace {

// Passed to makeRegisterTextField for all four boxes. The hints take their limit from
// kMessageFieldWidth, so changing this number does not change them.
constexpr int kBoxLength = 18;

}  // namespace

ReceiptMessagesPanel::ReceiptMessagesPanel(QGroupBox* group, ReceiptMessagesExchange& exchange,
                                           const ShownReads* shown)
    : QObject(group), GBKlishe(group), exchange_(exchange) {
  struct Names {
    const char *caption, *edit, *check, *checkLabel;
  };
  const Names names[kMessageLines] = {
      {"lblFTop", "edtFTop", "chbFTop", "chbFTopLabel"},
      {"lblSTop", "edtSTop", "chbSTop", "chbSTopLabel"},
      {"lblFBottom", "edtFBottom", "chbFBottom", "chbFBottomLabel"},
      {"lblSBottom", "edtSBottom", "chbSBottom", "chbSBottomLabel"},
  };
  for (int i = 0; i < kMessageLines; ++i) {
    const int top = 22 + 50 * i;
    Line& l = lines_[i];
    l.caption = makeControl<QLabel>(group, names[i].caption, {8, top, 166, 14});
    l.edit = makeRegisterTextField(group, names[i].edit, {8, top + 15, 167, 21}, kBoxLength);
    l.edit->setEnabled(false);
    l.check = makeControl<QCheckBox>(group, names[i].check, {179, top + 17, 16, 16});
    l.checkLabel = makeControl<QLabel>(group, names[i].checkLabel, {196, top + 15, 68, 21});
    l.checkLabel->setBuddy(l.check);
    l.caption->setBuddy(l.edit);
  }
  auto take = [this](int i, QLabel*& caption, QLineEdit*& edit, QCheckBox*& check, QLabel*& checkLabel) {
    caption = lines_[i].caption;
    edit = lines_[i].edit;
    check = lines_[i].check;
    checkLabel = lines_[i].checkLabel;
  };
  take(0, lblFTop, edtFTop, chbFTop, chbFTopLabel);
  take(1, lblSTop, edtSTop, chbSTop, chbSTopLabel);
  take(2, lblFBottom, edtFBottom, chbFBottom, chbFBottomLabel);
  take(3, lblSBottom, edtSBottom, chbSBottom, chbSBottomLabel);
  // toggled comes with every change of state, by a click or by setChecked.
  connect(chbFTop, &QCheckBox::toggled, this, &ReceiptMessagesPanel::chbFTopClick);
  connect(chbSTop, &QCheckBox::toggled, this, &ReceiptMessagesPanel::chbSTopClick);
  connect(chbFBottom, &QCheckBox::toggled, this, &ReceiptMessagesPanel::chbFBottomClick);
  connect(chbSBottom, &QCheckBox::toggled, this, &ReceiptMessagesPanel::chbSBottomClick);

  btnReadCliche = makeControl<QPushButton>(group, "btnReadCliche", {8, 280, 121, 25});
  btnWriteCliche = makeControl<QPushButton>(group, "btnWriteCliche", {137, 280, 121, 25});
  connect(btnReadCliche, &QPushButton::clicked, this, &ReceiptMessagesPanel::btnReadClicheClick);
  connect(btnWriteCliche, &QPushButton::clicked, this, &ReceiptMessagesPanel::btnWriteClicheClick);

  connect(&exchange_, &ReceiptMessagesExchange::writeEnabled, btnWriteCliche,
          whenShown(shown, [this](bool on) { btnWriteCliche->setEnabled(on); }));
  connect(&exchange_, &ReceiptMessagesExchange::linesRead, this,
          whenShown(shown, [this](const MessageLines& lines) { showLines(lines); }));

  std::vector<FieldEntry> fields;
  for (int i = 0; i < kMessageLines; ++i) {
    QLineEdit* e = lines_[i].edit;
    fields.push_back({QStringLiteral("messages.%1.text").arg(i + 1), e,
                      [e] { return hint::text(0, kMessageFieldWidth - 1, e->text()); }});
  }
  feedback_ = new WriteFeedback(exchange_, group, {137, 259, 121, 18}, QStringLiteral("btnWriteClicheSign"),
                                fieldTable(std::move(fields)));
}

void ReceiptMessagesPanel::setCaptions() {
  namespace c = text::caption;
  GBKlishe->setTitle(c::Messages);
  const QString captions[kMessageLines] = {c::Line1, c::Line2, c::Line3, c::Line4};
  const QString checks[kMessageLines] = {c::Line1Check, c::Line2Check, c::Line3Check, c::Line4Check};
  for (int i = 0; i < kMessageLines; ++i) {
    lines_[i].caption->setText(captions[i]);
    lines_[i].checkLabel->setText(checks[i]);
  }
  btnReadCliche->setText(c::ReadButton);
  btnWriteCliche->setText(c::WriteButton);
  for (QPushButton* b : {btnReadCliche, btnWriteCliche}) nameButtonFor(b, text::profile::AreaMessages);
}

// Only the flags and the enabled state are reset; the texts in the boxes stay.
void ReceiptMessagesPanel::startup() {
  for (int i = 0; i < kMessageLines; ++i) {
    lines_[i].check->setChecked(false);
    lineClick(i);  // also when the box was already unchecked
  }
}

// The state is copied from the check box and not flipped, so a repeated call changes nothing.
void ReceiptMessagesPanel::lineClick(int line) {
  lines_[line].edit->setEnabled(lines_[line].check->isChecked());
}

void ReceiptMessagesPanel::chbFTopClick() { lineClick(0); }
void ReceiptMessagesPanel::chbSTopClick() { lineClick(1); }
void ReceiptMessagesPanel::chbFBottomClick() { lineClick(2); }
void ReceiptMessagesPanel::chbSBottomClick() { lineClick(3); }

MessageLines ReceiptMessagesPanel::lines() const {
  MessageLines out;
  for (int i = 0; i < kMessageLines; ++i) out[i] = {lines_[i].edit->text(), lines_[i].check->isChecked()};
  return out;
}

void ReceiptMessagesPanel::btnReadClicheClick() {
  feedback_->otherStarting();
  exchange_.read();
}

void ReceiptMessagesPanel::showLines(const MessageLines& read) {
  for (int i = 0; i < kMessageLines; ++i) {
    lines_[i].check->setChecked(read[i].printed);  // runs the click handler on a change
    // The text is shown for a line that is not printed too, in its disabled box. Where the flag
    // did not change no handler ran, and none was needed, as the box already matched it.
    showRegisterText(lines_[i].edit, read[i].text);
  }
}

// The text of a line goes out whatever its flag, a disabled line's too.
void ReceiptMessagesPanel::btnWriteClicheClick() {
  // The feedback is told first, so it already knows of the write when the exchange's signals
  // arrive.
  feedback_->writeStarting();
  exchange_.write(lines());
}

}  // namespace orvo
