/*
 * Gathers bytes from the serial port in a scan buffer and, once that yields a code, decodes it
 * from Windows-1251 and passes it to the article editor, the search window and the codeRead
 * signal.
 */
#include "ui/barcodereader.h"

#include "ui/articlepanel.h"
#include "ui/pretraga.h"
#include "link/serialport.h"
#include "params/win1251.h"

namespace orvo {

BarcodeReader::BarcodeReader(ArticlePanel* panel, TfrmTrazi* search, QObject* parent)
    : QObject(parent), panel_(panel), search_(search) {}

void BarcodeReader::setPort(SerialPort* port) {
  // Dropping the old port first keeps two ports from feeding one buffer.
  if (port_) disconnect(port_, nullptr, this, nullptr);
  port_ = port;
  if (port_) connect(port_, &SerialPort::rxChar, this, &BarcodeReader::BCComPortRxChar);
}

void BarcodeReader::BCComPortRxChar(int count) {
  if (!port_) return;
  // Takes bytes that arrived after the signal as well.
  const QByteArray bytes = port_->read(std::max<qint64>(count, port_->bytesWaiting()));
  const auto code = buffer_.feed(bytes);
  if (!code) return;
  const QString text = fromWin1251(*code);
  if (panel_) panel_->setBarcodeText(text);
  if (search_) search_->setBarcode(text);
  emit codeRead(text);
}

}  // namespace orvo
