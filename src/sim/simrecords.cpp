/*
 * Serves the merchant and message areas through one shared routine, serve(), to which each area
 * lends its record, size and read code. A read frames the stored bytes unchanged; a write replaces
 * them all.
 */
#include "sim/simrecords.h"

#include "link/frame.h"
#include "params/merchant.h"
#include "params/receiptmessages.h"

namespace orvo {

namespace {

// A record of exactly `size` bytes: a short write is kept with zeros after it.
QByteArray sized(QByteArrayView payload, int size) {
  // For an 80-byte record, 100 bytes lose their last 20, 70 gain ten zeros, and an empty payload
  // leaves only zeros.
  QByteArray out = payload.first(std::min<qsizetype>(payload.size(), size)).toByteArray();
  out.append(size - out.size(), '\0');
  return out;
}

// Any code other than `read` counts as a write, so callers must pass only the area's own two
// codes, as SimRegister::handle() does.
QList<QByteArray> serve(QByteArray& record, int size, std::uint8_t read, std::uint8_t code,
                        QByteArrayView payload) {
  if (code == read) return {frameBytes(read, record)};
  record = sized(payload, size);  // a write: nothing is answered
  return {};
}

}  // namespace

QByteArray SimMerchant::defaultRecord() {
  return encodeMerchant({QStringLiteral("ДЕМО ТРГОВИНА"), QStringLiteral("ПРОДАВНИЦА 1"),
                         QStringLiteral("КНЕЗ МИХАИЛОВА 1"), QStringLiteral("011/123-456"),
                         QStringLiteral("12345678")})
      .payload;
}

QList<QByteArray> SimMerchant::handle(std::uint8_t code, QByteArrayView payload) {
  return serve(record, kMerchantRecordSize, byteOf(Code::ReadMerchant), code, payload);
}

QByteArray SimMessages::defaultRecord() {
  return encodeMessages({{{QStringLiteral("ДОБРО ДОШЛИ"), true},
                          {QString(), false},
                          {QStringLiteral("ХВАЛА НА ПОСЕТИ"), true},
                          {QStringLiteral("ДОЂИТЕ ПОНОВО"), false}}})
      .payload;
}

QList<QByteArray> SimMessages::handle(std::uint8_t code, QByteArrayView payload) {
  return serve(record, kMessageRecordSize, byteOf(Code::ReadMessages), code, payload);
}

}  // namespace orvo
