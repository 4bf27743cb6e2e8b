#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>

namespace orvo {

inline constexpr int kIdentityCommandSize = 76;   // 0x25 payload
inline constexpr int kIdentityResponseSize = 77;  // 0x20 payload: the command's fields + flag
inline constexpr int kSerialFieldWidth = 20;     // each serial number: 19 characters at most
inline constexpr int kTaxNumberFieldWidth = 19;  // the tax number: 18 characters at most
inline constexpr int kTaxNumberMinChars = 5;
inline constexpr char16_t kTaxNumberPrefix[] = u"ПИБ";

// What the identity read shows.
struct IdentityInfo {
  QString fmSerial;        // fiscal-memory serial, up to 19 characters
  QString registerSerial;  // the first 8 characters of fmSerial
  QString taxNumber;       // "ПИБ:" alone when none is stored
  bool fiscalized = false;
  // The commissioning moment (minutes), a register moment (params/moment.h);
  // no value when the digits are not a valid date and time. The caller then
  // leaves its pickers as they are.
  std::optional<QDateTime> commissioned;
  friend bool operator==(const IdentityInfo&, const IdentityInfo&) = default;
};

// Decodes a 0x20 response payload; missing bytes read as zero.
IdentityInfo decodeIdentity(QByteArrayView payload);

struct FiscalizationPayload {
  QByteArray payload;  // 76 bytes
  bool ok = false;     // false: data error, send nothing
  // With a data error, the first value at fault: "identity.registerserial",
  // "identity.fmserial" or "identity.taxnumber".
  QString field;
};

// Builds the 0x25 payload. A data error when the tax number has fewer than
// 5 characters or does not begin with "ПИБ", when a text has a character that
// Windows-1251 cannot hold, or when a text does not fit its field.
FiscalizationPayload encodeFiscalization(const QString& registerSerial, const QString& fmSerial,
                                         QDate date, QTime time, const QString& taxNumber);

// The register's side: a 77-byte 0x20 response. An empty taxNumber is sent as
// "none stored" (0xFF); commissioned is written only when it has a value.
QByteArray encodeIdentityResponse(const QString& registerSerial, const QString& fmSerial,
                                  const QString& taxNumber,
                                  const std::optional<QDateTime>& commissioned, bool fiscalized);

}  // namespace orvo
