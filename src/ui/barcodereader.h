#pragma once
#include "catalogue/scanbuffer.h"

#include <QObject>
#include <QPointer>

namespace orvo {

class ArticlePanel;
class SerialPort;
class TfrmTrazi;

// Takes scanned codes from the reader's serial port into the article
// editor's bar-code field and the search window (by bar code).
// The port is opened and closed by its owner; closing it keeps the buffer.
class BarcodeReader : public QObject {
  Q_OBJECT
 public:
  BarcodeReader(ArticlePanel* panel, TfrmTrazi* search, QObject* parent = nullptr);

  // The opened port to listen on; nullptr stops listening.
  void setPort(SerialPort* port);
  // Empties the scan buffer (start-up).
  void reset() { buffer_.clear(); }
  const ScanBuffer& buffer() const { return buffer_; }

 public slots:
  void BCComPortRxChar(int count);

 signals:
  void codeRead(const QString& code);

 private:
  QPointer<ArticlePanel> panel_;
  QPointer<TfrmTrazi> search_;
  QPointer<SerialPort> port_;
  ScanBuffer buffer_;
};

}  // namespace orvo
