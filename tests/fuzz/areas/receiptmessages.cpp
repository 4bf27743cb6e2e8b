// Receipt message answer (0x40): four 19-byte lines, 18 bytes of each read,
// then four flags of which only 0xCC is on; and the 0x45 payload written
// back from what was shown.

#include "area.h"

#include "params/receiptmessages.h"

namespace orvo::fuzz {
namespace {

void checkMessages(QByteArrayView p) {
  const MessageLines lines = decodeMessages(p);
  QByteArray texts[4];
  bool expectOk = true;
  for (int k = 0; k < 4; ++k) {
    texts[k] = zeroEnded(p, 19 * k, 18);
    FUZZ_CHECK(lines[k].text == decode1251(texts[k]), "line " + std::to_string(k) + show(lines[k].text));
    FUZZ_CHECK(lines[k].printed == (at(p, 76 + k) == 0xCC), "flag " + std::to_string(k));
    expectOk = expectOk && (texts[k].isEmpty() || textRoundTrips(texts[k]));
  }

  // Written back: the same texts (also of lines not printed) and the flags
  // as 0xCC / 0x33; a line with a control byte or without an exact
  // Windows-1251 form sends nothing.
  const MessagePayload out = encodeMessages(lines);
  FUZZ_CHECK(out.payload.size() == 80, std::to_string(out.payload.size()));
  FUZZ_CHECK(out.ok == expectOk, "write accepted: " + std::to_string(out.ok));
  if (!out.ok) {
    FUZZ_CHECK(out.payload == QByteArray(80, '\0'), show(out.payload));
    return;
  }
  for (int k = 0; k < 4; ++k) {
    FUZZ_CHECK(out.payload.mid(19 * k, 19) == texts[k].leftJustified(19, '\0'), show(out.payload));
    FUZZ_CHECK(std::uint8_t(out.payload[76 + k]) == (at(p, 76 + k) == 0xCC ? 0xCC : 0x33), show(out.payload));
  }
}

}  // namespace
ORVO_FUZZ_AREA(0x40, checkMessages);
}  // namespace orvo::fuzz
