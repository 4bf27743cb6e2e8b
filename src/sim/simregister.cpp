/*
 * Plays the register's end of the protocol on plain state: a received command goes into handle()
 * and the finished answer frames come back, an empty list meaning silence. Entering and leaving
 * service mode is served in any state; every other command needs a granted enter first. Articles
 * and tax rates are stored here, while merchant data, messages, clock, logo and the like are
 * passed on to the member that keeps them.
 */
#include "sim/simregister.h"

#include "link/frame.h"
#include "params/encodings.h"
#include "params/identity.h"
#include "params/moment.h"

#include <algorithm>

namespace orvo {

namespace {
// High byte first: 258 becomes the bytes 01 02, and numberAt() reads them back.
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
    // One character that is no digit rejects the whole field; otherwise "45" builds up as 4, then
    // 45.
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
  if (code == byteOf(Code::EnterService)) {
    // refuse holds until it is reset, while refusals counts down: at 2, two enter commands are
    // refused and the third is granted. A refusal leaves inServiceMode as it was.
    if (refuse || refusals > 0) {
      if (refusals > 0) --refusals;
      return {modelFrame(byteOf(Code::ServiceRefused))};
    }
    inServiceMode = true;
    // Both answers grant the mode; only the frame code tells that the functions are limited.
    return {modelFrame(notZeroed ? byteOf(Code::NotZeroed) : byteOf(Code::EnterService))};
  }
  if (code == byteOf(Code::LeaveService)) {
    inServiceMode = false;
    return {frameBytes(byteOf(Code::LeaveService), {})};
  }
  if (!inServiceMode) return {};

  switch (code) {
    case byteOf(Code::Identity):
      return {frameBytes(byteOf(Code::Identity), encodeIdentityResponse(registerSerial, fmSerial, taxNumber,
                                                      fiscalized ? std::optional(commissioned) : std::nullopt,
                                                      fiscalized))};
    case byteOf(Code::Fiscalize):
      fiscalize(payload);
      return {};
    case byteOf(Code::ReadMerchant):
    case byteOf(Code::WriteMerchant):
      return merchant.handle(code, payload);
    case byteOf(Code::ReadMessages):
    case byteOf(Code::WriteMessages):
      return messages.handle(code, payload);
    case byteOf(Code::ReadLogo):
      return logo.read(payload);
    case byteOf(Code::WriteLogo):
      return logo.write(payload);
    case byteOf(Code::ReadTaxRates):
      return {frameBytes(byteOf(Code::ReadTaxRates), encodeTaxRateResponse(rates, fractions, rateChangeDate, rateChangeTime,
                                                     rateChanges))};
    case byteOf(Code::WriteTaxRates):
      storeRates(payload);
      return {};
    case byteOf(Code::ReadArticle): {
      const int n = numberAt(payload);
      // A number out of range is still answered, with an empty article numbered one past the last.
      if (n < 1 || n > kArticleCount) return {frameBytes(byteOf(Code::ReadArticle), encodeArticleRecord(kArticleCount + 1, {}))};
      return {frameBytes(byteOf(Code::ReadArticle), encodeArticleRecord(n, articles[size_t(n - 1)]))};
    }
    case byteOf(Code::WriteArticle):
      return {frameBytes(byteOf(Code::WriteArticle), storeArticle(payload))};
    case byteOf(Code::ReadClock):
    case byteOf(Code::WriteClock):
      return clock.handle(code, payload);
    case byteOf(Code::ReadDepartments):
    case byteOf(Code::WriteDepartments):
      return departments.handle(code, payload);
    case byteOf(Code::ReadCashier):
      return {cashiers.readAnswer(payload)};
    case byteOf(Code::WriteCashier):
      return cashiers.store(payload);
    case byteOf(Code::ReadCurrencies):
      return {frameBytes(byteOf(Code::ReadCurrencies), currencies.record)};
    case byteOf(Code::WriteCurrencies):
      currencies.store(payload);
      return {};
    default:
      return {};
  }
}

void SimRegister::fiscalize(QByteArrayView payload) {
  if (fiscalized) return;  // accepted once in the register's life
  // sliced() must not start past the end, so the offset is capped: a 40-byte payload gives an
  // empty slice.
  taxNumber = getTextField(payload.sliced(std::min<qsizetype>(57, payload.size())), 19);
  // The date stands as day, month, year from offset 40 and the time follows at 51, with one
  // separator byte skipped between fields, as in "01.02.2024 13:45".
  const QDate date(digits(payload, 46, 4), digits(payload, 43, 2), digits(payload, 40, 2));
  const QTime time(digits(payload, 51, 2), digits(payload, 54, 2));
  commissioned = wallClock(date, time);
  fiscalized = true;
}

void SimRegister::storeRates(QByteArrayView payload) {
  // kNoRateChangeYet is a marker and not a count, so it is tested before the limit and becomes 1
  // below instead of being incremented.
  if (rateChanges != kNoRateChangeYet && rateChanges >= kRateChangesAllowed) return;
  // Low byte first, unlike article numbers: D0 07 is 0x07D0, a rate of 2000.
  for (int k = 0; k < kTaxGroups; ++k) rates[k] = std::uint16_t(byteAt(payload, 2 * k) | (byteAt(payload, 2 * k + 1) << 8));
  fractions = byteAt(payload, 18) == kFlagOn;
  rateChangeDate = QDate(2000 + byteAt(payload, 21), byteAt(payload, 20), byteAt(payload, 19));
  rateChangeTime = QTime(byteAt(payload, 31), byteAt(payload, 32));
  rateChanges = rateChanges == kNoRateChangeYet ? 1 : std::uint8_t(rateChanges + 1);
}

QByteArray SimRegister::storeArticle(QByteArrayView payload) {
  int n = 0;
  const StoredArticle a = parseArticleRecord(payload, &n);
  // A number out of range stores nothing. A stored article answers with the number after it, so 5
  // answers 6.
  if (n < 1 || n > kArticleCount) return numberBytes(kArticleCount + 1);
  articles[size_t(n - 1)] = a;
  return numberBytes(n + 1);
}

}  // namespace orvo
