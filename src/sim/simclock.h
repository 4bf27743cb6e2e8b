#pragma once
#include "params/moment.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <cstdint>

namespace orvo {

// The register's clock and the moment before which it may not be set, both
// register moments (params/moment.h).
struct SimClock {
  // The clock showed `setTo` at the instant `setAt` and runs on from there,
  // knowing no time zone; with no `setAt` it stands still at `setTo` (for
  // tests). It starts at this computer's time.
  QDateTime setTo = thisComputersTime();
  QDateTime setAt = QDateTime::currentDateTimeUtc();
  QDateTime lowerBound = wallClock(QDate(2024, 1, 1), QTime(8, 0));

  // What the clock shows now.
  QDateTime now() const;
  // Stops the clock at the moment.
  void standAt(const QDateTime& moment);

  // The answer frames to a 0x60 or 0x65 command (none for the write). A
  // setting that is no valid moment or not later than the bound is ignored,
  // as the register does.
  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);
};

}  // namespace orvo
