#include "sim/simregister.h"

#include "link/frame.h"
#include "params/encodings.h"
#include "params/identity.h"

#include <algorithm>

namespace orvo {

namespace {
QByteArray numberBytes(int n) {
  QByteArray b(2, '\0');
  b[0] = char((n >> 8) & 0xFF);
  b[1] = char(n & 0xFF);
  return b;
}

int numberAt(QByteArrayView p) { return (byteAt(p, 0) << 8) | byteAt(p, 1); }

// Two ASCII digits at offset, -1 when they are not digits.
int digits(QByteArrayView p, int offset, int count) {
  int v = 0;
  for (int i = 0; i < count; ++i) {
    const int b = byteAt(p, offset + i);
    if (b < '0' || b > '9') return -1;
    v = v * 10 + (b - '0');
  }
  return v;
}
}  // namespace

QByteArray SimRegister::modelFrame(std::uint8_t code) const {
  return frameBytes(code, numberBytes(modelId));
}

QList<QByteArray> SimRegister::handle(std::uint8_t code, QByteArrayView payload) {
  if (code == 0x00) {
    if (refuse || refusals > 0) {
      if (refusals > 0) --refusals;
      return {modelFrame(0xF5)};
    }
    inServiceMode = true;
    return {modelFrame(notZeroed ? 0xFD : 0x00)};
  }
  if (code == 0x10) {
    inServiceMode = false;
    return {frameBytes(0x10, {})};
  }
  if (!inServiceMode) return {};

  switch (code) {
    case 0x20:
      return {frameBytes(0x20, encodeIdentityResponse(registerSerial, fmSerial, taxNumber,
                                                      fiscalized ? std::optional(commissioned) : std::nullopt,
                                                      fiscalized))};
    case 0x25:
      fiscalize(payload);
      return {};
    case 0x30:
    case 0x35:
      return merchant.handle(code, payload);
    case 0x40:
    case 0x45:
      return messages.handle(code, payload);
    case 0x50:
      return logo.read(payload);
    case 0x55:
      return logo.write(payload);
    case 0x70:
      return {frameBytes(0x70, encodeTaxRateResponse(rates, fractions, rateChangeDate, rateChangeTime,
                                                     rateChanges))};
    case 0x75:
      storeRates(payload);
      return {};
    case 0x80: {
      const int n = numberAt(payload);
      if (n < 1 || n > kArticleCount) return {frameBytes(0x80, encodeArticleRecord(kArticleCount + 1, {}))};
      return {frameBytes(0x80, encodeArticleRecord(n, articles[size_t(n - 1)]))};
    }
    case 0x85:
      return {frameBytes(0x85, storeArticle(payload))};
    case 0x60:
    case 0x65:
      return clock.handle(code, payload);
    case 0xA0:
    case 0xA5:
      return departments.handle(code, payload);
    case 0x90:
      return {cashiers.readAnswer(payload)};
    case 0x95:
      return cashiers.store(payload);
    case 0xB0:
      return {frameBytes(0xB0, currencies.record)};
    case 0xB5:
      currencies.store(payload);
      return {};
    default:
      return {};
  }
}

void SimRegister::fiscalize(QByteArrayView payload) {
  if (fiscalized) return;  // accepted once in the register's life
  taxNumber = getTextField(payload.sliced(std::min<qsizetype>(57, payload.size())), 19);
  const QDate date(digits(payload, 46, 4), digits(payload, 43, 2), digits(payload, 40, 2));
  const QTime time(digits(payload, 51, 2), digits(payload, 54, 2));
  commissioned = QDateTime(date, time);
  fiscalized = true;
}

void SimRegister::storeRates(QByteArrayView payload) {
  if (rateChanges != kNoRateChangeYet && rateChanges >= kRateChangesAllowed) return;
  for (int k = 0; k < kTaxGroups; ++k) rates[k] = std::uint16_t(byteAt(payload, 2 * k) | (byteAt(payload, 2 * k + 1) << 8));
  fractions = byteAt(payload, 18) == kFlagOn;
  rateChangeDate = QDate(2000 + byteAt(payload, 21), byteAt(payload, 20), byteAt(payload, 19));
  rateChangeTime = QTime(byteAt(payload, 31), byteAt(payload, 32));
  rateChanges = rateChanges == kNoRateChangeYet ? 1 : std::uint8_t(rateChanges + 1);
}

QByteArray SimRegister::storeArticle(QByteArrayView payload) {
  int n = 0;
  const StoredArticle a = parseArticleRecord(payload, &n);
  if (n < 1 || n > kArticleCount) return numberBytes(kArticleCount + 1);
  articles[size_t(n - 1)] = a;
  return numberBytes(n + 1);
}

}  // namespace orvo
