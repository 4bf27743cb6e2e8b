#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace orvo {

inline constexpr int kMessageLines = 4;
inline constexpr int kMessageRecordSize = 80;  // 0x45 payload and 0x40 answer
inline constexpr int kMessageFieldWidth = 19;  // each line: 18 characters at most

// One receipt message line and whether the register prints it.
struct MessageLine {
  QString text;
  bool printed = false;
  bool operator==(const MessageLine&) const = default;
};
using MessageLines = std::array<MessageLine, kMessageLines>;

// Decodes a 0x40 answer: four 19-byte text fields (18 bytes of each taken),
// then the four flags; only 0xCC is on. Missing bytes read as zero.
MessageLines decodeMessages(QByteArrayView payload);

struct MessagePayload {
  QByteArray payload;  // 80 bytes; all zero when refused
  bool ok = false;     // false: data error, send nothing
  int faultLine = -1;  // refused: the first line (0-3) whose text cannot go out
};

// Builds the 0x45 payload: each line's text whatever its flag, then the
// flags as 0xCC / 0x33. A data error when a text cannot go into its field
// (see encodeTextField).
MessagePayload encodeMessages(const MessageLines& lines);

}  // namespace orvo
