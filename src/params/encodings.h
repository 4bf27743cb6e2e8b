#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QDate>
#include <QString>
#include <QTime>
#include <cstdint>

namespace orvo {

// On/off bytes of the register payloads. On reading, only 0xCC is on.
inline constexpr std::uint8_t kFlagOn = 0xCC;
inline constexpr std::uint8_t kFlagOff = 0x33;
inline constexpr std::uint8_t flagByte(bool on) { return on ? kFlagOn : kFlagOff; }

// Payload byte at offset, 0 when the payload is shorter: bytes the register
// did not send read as zero.
std::uint8_t byteAt(QByteArrayView payload, qsizetype offset);

// One-byte decimal: 0-99 as two BCD digits, 100 and above 0xFF. The number
// is taken as an unsigned byte first (256 reads as 0).
std::uint8_t BCD(int n);
// BCD byte back to 0-99; a half-byte above 9 gives 0.
int HEX(std::uint8_t b);

// Digits two per byte, high half first, unfilled positions 0xF. Each of the
// first 2*size characters (Windows-1251 bytes) is packed as its code AND 0x0F.
QByteArray PackDigits(QByteArrayView text, int size);
// The half-bytes 0-9 as digits; 10-15 are left out without ending the scan.
QString UnpackDigits(QByteArrayView packed);

// Index 0-8 of a one-letter tax-group text; 2 for any other text.
int TaxLetterIndex(const QString& text);

// Copies Windows-1251 bytes into a field of `width` bytes at offset: at most
// width-1 of them, so the field always ends in 0x00. The payload grows with
// zeros when it is too short for the field. Bytes below 0x20 are refused:
// false, and the field stays zero; the caller then sends nothing.
[[nodiscard]] bool putTextField(QByteArray& payload, int offset, QByteArrayView bytes, int width);
// The first `count` bytes as text, ending before the first 0x00.
QString getTextField(QByteArrayView bytes, int count);
// Puts a shown text into a field of `width` bytes as Windows-1251, zeros
// after it, growing the payload as putTextField does. A data error (false,
// payload untouched) when the text has more than width-1 characters, a
// character without a Windows-1251 byte, or a control character below 0x20:
// a line end would corrupt the stored field.
bool encodeTextField(QByteArray& payload, int offset, const QString& text, int width);

// Year as carried in dates: (low byte of year + 48) mod 256, i.e. year - 2000
// for 2000-2099.
std::uint8_t yearByte(int year);

// Dates and times as plain bytes (BinDate, BinTime) and as BCD bytes
// (BcdDate, BcdTime); each writes 3 or 2 bytes at offset, growing the payload.
void putBinDate(QByteArray& payload, int offset, QDate date);
void putBinTime(QByteArray& payload, int offset, QTime time);
void putBcdDate(QByteArray& payload, int offset, QDate date);
void putBcdTime(QByteArray& payload, int offset, QTime time);

// Money counts: unsigned 32-bit, little-endian. get reads missing bytes as 0.
void putAmount(QByteArray& payload, int offset, std::uint32_t count);
std::uint32_t getAmount(QByteArrayView payload, int offset);

// A received count as shown: hundredths in the shortest decimal form with
// sep (1250 -> 12.5, 1200 -> 12), or whole units as an integer.
QString amountToText(std::uint32_t count, bool hundredths, QChar sep);

}  // namespace orvo
