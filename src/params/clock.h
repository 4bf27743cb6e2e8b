#pragma once
#include "params/moment.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <optional>

namespace orvo {

inline constexpr int kClockCommandSize = 5;    // 0x65 payload
inline constexpr int kClockResponseSize = 10;  // 0x60 payload: the bytes the tool reads
// The years the year byte can carry.
inline constexpr int kClockFirstYear = 2000;
inline constexpr int kClockLastYear = 2099;

// What a 0x60 answer shows. Both are register moments (params/moment.h).
struct ClockInfo {
  // The register's clock after the repair of out-of-range bytes (to the
  // minute). No value when the repaired bytes are still no valid date
  // (31 February): the caller then keeps its pickers.
  std::optional<QDateTime> clock;
  // The moment at or before which the clock may not be set. No value when
  // its bytes are not a valid moment: the caller then keeps its bound.
  std::optional<QDateTime> lowerBound;
  friend bool operator==(const ClockInfo&, const ClockInfo&) = default;
};

// Decodes a 0x60 answer; bytes the register did not send read as zero.
// The clock is BCD: a day or month of 0 or above its range becomes 1, an
// hour or minute above its range becomes 0, a byte that is not valid BCD
// counts as 0. The bound is plain binary and is not repaired.
ClockInfo decodeClock(QByteArrayView payload);

// Whether the clock may be set to the moment: strictly later than the
// bound. Without a bound every moment is allowed.
bool clockMomentAllowed(const QDateTime& moment, const QDateTime& lowerBound);

// The 0x65 payload for the moment (seconds dropped), or none when its year
// lies outside 2000-2099 and cannot be carried in the year byte.
std::optional<QByteArray> encodeClock(const QDateTime& moment);

// The register's side: a 0x60 answer. The bound is optional: without one
// its five bytes are zero.
QByteArray encodeClockResponse(const QDateTime& clock, const QDateTime& lowerBound);

// The register's side: the moment carried by a 0x65 payload, none when its
// bytes are not valid BCD or no valid moment.
std::optional<QDateTime> parseClockCommand(QByteArrayView payload);

}  // namespace orvo
