#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace orvo {

inline constexpr int kMerchantRecordSize = 95;  // 0x35 payload and 0x30 answer
inline constexpr int kMerchantFieldWidth = 19;  // each text: 18 characters at most

// The five texts about the merchant and the premises, as the boxes show them.
struct MerchantData {
  QString name;      // merchant's name
  QString premises;  // name of the premises
  QString address;
  QString phone;
  QString statNo;    // statistical number, required on a write
  bool operator==(const MerchantData&) const = default;
};

// Decodes a 0x30 answer: the first 18 bytes of each 19-byte field, in the
// wire order premises, phone, name, address, statistical number. Missing
// bytes read as zero.
MerchantData decodeMerchant(QByteArrayView payload);

struct MerchantPayload {
  QByteArray payload;  // 95 bytes; all zero when refused
  bool ok = false;     // false: data error, send nothing
  // Refused: the first field at fault, as its value is named: "premises",
  // "phone", "name", "address" or "statno", in the order they are checked.
  QString fault;
};

// Builds the 0x35 payload; an empty box is a field of zeros. A data error
// when a text cannot go into its field (see encodeTextField) or the
// statistical number is empty.
MerchantPayload encodeMerchant(const MerchantData& data);

}  // namespace orvo
