/*
 * Maps five texts to and from fixed 19-byte fields in one 95-byte record. Decoding cuts each field
 * out by its offset; encoding starts from a zeroed record, tries the fields in wire order and
 * keeps the name of the first one that fails. That same fault text decides the final result.
 */
#include "params/merchant.h"

#include "params/encodings.h"

#include <algorithm>

namespace orvo {

namespace {

constexpr int kShownBytes = kMerchantFieldWidth - 1;  // the ending zero aside

// Wire offsets; the screen order is name, premises, address, phone, number.
constexpr int kPremisesAt = 0;
constexpr int kPhoneAt = 19;
constexpr int kNameAt = 38;
constexpr int kAddressAt = 57;
constexpr int kStatNoAt = 76;

QString fieldAt(QByteArrayView payload, int offset) {
  // sliced() needs an offset within the view, so it is clamped for a short payload: with 40 bytes,
  // the field at 57 starts at 40 and is empty.
  return getTextField(payload.sliced(std::min<qsizetype>(offset, payload.size())), kShownBytes);
}

}  // namespace

MerchantData decodeMerchant(QByteArrayView payload) {
  MerchantData out;
  out.premises = fieldAt(payload, kPremisesAt);
  out.phone = fieldAt(payload, kPhoneAt);
  out.name = fieldAt(payload, kNameAt);
  out.address = fieldAt(payload, kAddressAt);
  out.statNo = fieldAt(payload, kStatNoAt);
  return out;
}

MerchantPayload encodeMerchant(const MerchantData& data) {
  MerchantPayload out;
  out.payload = QByteArray(kMerchantRecordSize, '\0');
  const struct {
    int at;
    const QString& text;
    const char* name;
  } fields[] = {{kPremisesAt, data.premises, "premises"}, {kPhoneAt, data.phone, "phone"},
                {kNameAt, data.name, "name"},             {kAddressAt, data.address, "address"},
                {kStatNoAt, data.statNo, "statno"}};
  for (const auto& f : fields)
    if (!encodeTextField(out.payload, f.at, f.text, kMerchantFieldWidth) && out.fault.isEmpty())
      out.fault = QString::fromLatin1(f.name);
  if (out.fault.isEmpty() && data.statNo.isEmpty()) out.fault = QStringLiteral("statno");
  out.ok = out.fault.isEmpty();
  // Fields written before or after the faulty one are wiped too.
  if (!out.ok) out.payload.fill('\0');
  return out;
}

}  // namespace orvo
