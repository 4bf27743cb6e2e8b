// Merchant answer (0x30): five 19-byte text fields, 18 bytes of each read, in
// the wire order premises, phone, name, address, statistical number; and the
// 0x35 payload written back from what was shown.

#include "area.h"

#include "params/merchant.h"

namespace orvo::fuzz {
namespace {

void checkMerchant(QByteArrayView p) {
  const MerchantData data = decodeMerchant(p);
  // Wire offsets in order, and where each one is shown.
  const QByteArray premises = zeroEnded(p, 0, 18), phone = zeroEnded(p, 19, 18),
                   name = zeroEnded(p, 38, 18), address = zeroEnded(p, 57, 18),
                   statNo = zeroEnded(p, 76, 18);
  FUZZ_CHECK(data.premises == decode1251(premises), show(data.premises));
  FUZZ_CHECK(data.phone == decode1251(phone), show(data.phone));
  FUZZ_CHECK(data.name == decode1251(name), show(data.name));
  FUZZ_CHECK(data.address == decode1251(address), show(data.address));
  FUZZ_CHECK(data.statNo == decode1251(statNo), show(data.statNo));

  // Writing the shown boxes back sends the same bytes, the 19th of each
  // field zero; a text with a control byte or without an exact
  // Windows-1251 form, or an empty statistical number, sends nothing.
  const MerchantPayload out = encodeMerchant(data);
  FUZZ_CHECK(out.payload.size() == 95, std::to_string(out.payload.size()));
  const QByteArray fields[5] = {premises, phone, name, address, statNo};
  bool expectOk = !statNo.isEmpty();
  for (const QByteArray& f : fields) expectOk = expectOk && (f.isEmpty() || textRoundTrips(f));
  FUZZ_CHECK(out.ok == expectOk, "write accepted: " + std::to_string(out.ok));
  if (!out.ok) {
    FUZZ_CHECK(out.payload == QByteArray(95, '\0'), show(out.payload));
    return;
  }
  for (int f = 0; f < 5; ++f)
    FUZZ_CHECK(out.payload.mid(19 * f, 19) == fields[f].leftJustified(19, '\0'),
               "field " + std::to_string(f) + ": " + show(out.payload));
}

}  // namespace
ORVO_FUZZ_AREA(0x30, checkMerchant);
}  // namespace orvo::fuzz
