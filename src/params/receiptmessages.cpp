/*
 * Converts four message lines to and from one record, with the texts at 0, 19, 38 and 57 and their
 * flags at 76 to 79. On encoding, a faulty line does not stop the loop; the first one is
 * remembered and the whole record is then zeroed.
 */
#include "params/receiptmessages.h"

#include "params/encodings.h"

#include <algorithm>

namespace orvo {

namespace {
constexpr int kShownBytes = kMessageFieldWidth - 1;  // the ending zero aside
constexpr int kFlagsAt = 76;
}  // namespace

MessageLines decodeMessages(QByteArrayView payload) {
  MessageLines out;
  for (int i = 0; i < kMessageLines; ++i) {
    // Keeps sliced() inside a short payload; a line starting past its end gets an empty view.
    const qsizetype at = std::min<qsizetype>(i * kMessageFieldWidth, payload.size());
    out[i].text = getTextField(payload.sliced(at), kShownBytes);
    out[i].printed = byteAt(payload, kFlagsAt + i) == kFlagOn;
  }
  return out;
}

MessagePayload encodeMessages(const MessageLines& lines) {
  MessagePayload out;
  out.payload = QByteArray(kMessageRecordSize, '\0');
  for (int i = 0; i < kMessageLines; ++i) {
    out.payload[kFlagsAt + i] = char(flagByte(lines[i].printed));
    if (!encodeTextField(out.payload, i * kMessageFieldWidth, lines[i].text, kMessageFieldWidth) && out.faultLine < 0)
      out.faultLine = i;
  }
  out.ok = out.faultLine < 0;
  if (!out.ok) out.payload.fill('\0');
  return out;
}

}  // namespace orvo
