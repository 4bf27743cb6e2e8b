#pragma once
#include "ui/shownreads.h"
#include "params/receiptmessages.h"

#include <QObject>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvo {

class WriteFeedback;

class ReceiptMessagesExchange;

// The four receipt message lines with their print flags, read and written
// by the receipt messages exchange. A line's box is enabled exactly while its check box is
// checked; every change of a check box, by the user or by a read, runs its
// click handler, and nothing else touches the boxes' enabled state.
class ReceiptMessagesPanel : public QObject {
  Q_OBJECT
 public:
  ReceiptMessagesPanel(QGroupBox* group, ReceiptMessagesExchange& exchange, const ShownReads* shown = nullptr);

  void setCaptions();
  // All four check boxes unchecked, so all four boxes disabled.
  void startup();
  void btnReadClicheClick();
  void btnWriteClicheClick();
  void chbFTopClick();
  void chbSTopClick();
  void chbFBottomClick();
  void chbSBottomClick();

  MessageLines lines() const;

  QGroupBox* GBKlishe;
  QLabel* lblFTop;
  QLineEdit* edtFTop;
  QCheckBox* chbFTop;
  QLabel* chbFTopLabel;
  QLabel* lblSTop;
  QLineEdit* edtSTop;
  QCheckBox* chbSTop;
  QLabel* chbSTopLabel;
  QLabel* lblFBottom;
  QLineEdit* edtFBottom;
  QCheckBox* chbFBottom;
  QLabel* chbFBottomLabel;
  QLabel* lblSBottom;
  QLineEdit* edtSBottom;
  QCheckBox* chbSBottom;
  QLabel* chbSBottomLabel;
  QPushButton* btnReadCliche;
  QPushButton* btnWriteCliche;

 private:
  struct Line {
    QLabel* caption;
    QLineEdit* edit;
    QCheckBox* check;
    QLabel* checkLabel;
  };
  void lineClick(int line);
  void showLines(const MessageLines& read);

  std::array<Line, kMessageLines> lines_{};
  ReceiptMessagesExchange& exchange_;
  WriteFeedback* feedback_ = nullptr;  // marks a refused field, signs a write done
};

}  // namespace orvo
