/*
 * Converts between program values and the bytes of register payloads: packed digits, Windows-1251
 * text, dates, times and money counts. The put functions take an offset and grow the payload
 * through ensureSize before they index into it. On the reading side byteAt supplies zero for
 * missing bytes, and getAmount builds on it. No state is kept between calls.
 */
#include "params/encodings.h"

#include "params/taxletters.h"
#include "params/win1251.h"

#include <algorithm>

namespace orvo {

namespace {
// Never shrinks the payload and leaves the bytes already there unchanged.
void ensureSize(QByteArray& payload, qsizetype size) {
  if (payload.size() < size) payload.append(size - payload.size(), '\0');
}
}  // namespace

std::uint8_t byteAt(QByteArrayView payload, qsizetype offset) {
  return offset >= 0 && offset < payload.size() ? std::uint8_t(payload[offset]) : 0;
}

std::uint8_t BCD(int n) {
  const std::uint8_t b = std::uint8_t(n);
  // Only 0-99 fit two decimal digits: 45 becomes 0x45. HEX turns the 0xFF given here into 0, so
  // that case does not survive a round trip.
  if (b >= 100) return 0xFF;
  return std::uint8_t(((b / 10) << 4) | (b % 10));
}

int HEX(std::uint8_t b) {
  const int hi = b >> 4;
  const int lo = b & 0x0F;
  if (hi > 9 || lo > 9) return 0;
  return hi * 10 + lo;
}

QByteArray PackDigits(QByteArrayView text, int size) {
  const int positions = 2 * size;
  // Starting from all ones leaves 0xF in each half that is not filled: "123" in two bytes gives
  // 0x12 0x3F.
  QByteArray out(size, char(0xFF));
  for (int i = 0; i < positions && i < text.size(); ++i) {
    const std::uint8_t nibble = std::uint8_t(text[i]) & 0x0F;
    std::uint8_t b = std::uint8_t(out[i / 2]);
    b = (i % 2 == 0) ? std::uint8_t((b & 0x0F) | (nibble << 4)) : std::uint8_t((b & 0xF0) | nibble);
    out[i / 2] = char(b);
  }
  return out;
}

QString UnpackDigits(QByteArrayView packed) {
  QString out;
  for (char c : packed) {
    const std::uint8_t b = std::uint8_t(c);
    for (const int nibble : {b >> 4, b & 0x0F})
      if (nibble <= 9) out.append(QChar(u'0' + nibble));
  }
  return out;
}

int TaxLetterIndex(const QString& text) {
  // The whole text must equal one letter, so an empty or longer text keeps this default.
  int result = 2;
  for (int i = 0; i < int(TaxGroupLetters.size()); ++i)
    if (text == QString(QChar(TaxGroupLetters[i]))) result = i;
  return result;
}

bool putTextField(QByteArray& payload, int offset, QByteArrayView bytes, int width) {
  // The payload grows before the bytes are checked, so it may be longer even after a refusal.
  ensureSize(payload, offset + width);
  for (char c : bytes)
    if (std::uint8_t(c) < 0x20) return false;
  const qsizetype n = std::min<qsizetype>(bytes.size(), width - 1);
  // Writes neither padding nor the closing zero, so the field must already be zero when this is
  // called.
  for (qsizetype i = 0; i < n; ++i) payload[offset + i] = bytes[i];
  return true;
}

QString getTextField(QByteArrayView bytes, int count) {
  QByteArrayView field = bytes.first(std::min<qsizetype>(bytes.size(), count));
  const qsizetype zero = field.indexOf('\0');
  if (zero >= 0) field = field.first(zero);
  return fromWin1251(field);
}

bool encodeTextField(QByteArray& payload, int offset, const QString& text, int width) {
  // All refusals come before ensureSize and replace, which is what keeps the payload untouched on
  // failure.
  if (text.size() > width - 1) return false;
  const auto bytes = toWin1251(text);
  if (!bytes) return false;
  for (const char c : *bytes)
    if (std::uint8_t(c) < 0x20) return false;
  ensureSize(payload, offset + width);
  // Replaces the full width, so no tail of a longer earlier text remains.
  payload.replace(offset, width, bytes->leftJustified(width, '\0'));
  return true;
}

// For 2024 the low byte is 232; adding 48 gives 280, which wraps to 24.
std::uint8_t yearByte(int year) { return std::uint8_t((year & 0xFF) + 48); }

void putBinDate(QByteArray& payload, int offset, QDate date) {
  ensureSize(payload, offset + 3);
  payload[offset] = char(date.day());
  payload[offset + 1] = char(date.month());
  payload[offset + 2] = char(yearByte(date.year()));
}

void putBinTime(QByteArray& payload, int offset, QTime time) {
  ensureSize(payload, offset + 2);
  payload[offset] = char(time.hour());
  payload[offset + 1] = char(time.minute());
}

void putBcdDate(QByteArray& payload, int offset, QDate date) {
  ensureSize(payload, offset + 3);
  payload[offset] = char(BCD(date.day()));
  payload[offset + 1] = char(BCD(date.month()));
  // Years outside 2000-2099 can give a byte of 100 or more, which BCD turns into 0xFF; 2100 is one
  // such year.
  payload[offset + 2] = char(BCD(yearByte(date.year())));
}

void putBcdTime(QByteArray& payload, int offset, QTime time) {
  ensureSize(payload, offset + 2);
  payload[offset] = char(BCD(time.hour()));
  payload[offset + 1] = char(BCD(time.minute()));
}

void putAmount(QByteArray& payload, int offset, std::uint32_t count) {
  ensureSize(payload, offset + 4);
  // Lowest byte first: 1250 is stored as E2 04 00 00.
  for (int i = 0; i < 4; ++i) payload[offset + i] = char((count >> (8 * i)) & 0xFF);
}

std::uint32_t getAmount(QByteArrayView payload, int offset) {
  std::uint32_t v = 0;
  // Runs from the highest byte down, so each shift makes room for the next lower one.
  for (int i = 3; i >= 0; --i) v = (v << 8) | byteAt(payload, offset + i);
  return v;
}

QString amountToText(std::uint32_t count, bool hundredths, QChar sep) {
  if (!hundredths) return QString::number(count);
  QString out = QString::number(count / 100);
  const std::uint32_t cents = count % 100;
  if (cents == 0) return out;
  out += sep;
  // The tens digit is written even when zero, so 1205 shows as 12, sep, 05, while 1250 drops its
  // last zero.
  out += QChar(u'0' + cents / 10);
  if (cents % 10) out += QChar(u'0' + cents % 10);
  return out;
}

}  // namespace orvo
