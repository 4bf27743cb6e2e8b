#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <cstdint>

namespace orvo {

// The register's clock and the moment before which it may not be set.
struct SimClock {
  // The clock showed `setTo` at the PC's moment `setAt` and runs on from
  // there; with no `setAt` it stands still at `setTo` (for tests).
  QDateTime setTo = QDateTime::currentDateTime();
  QDateTime setAt = setTo;
  QDateTime lowerBound = QDateTime(QDate(2024, 1, 1), QTime(8, 0), Qt::UTC);

  QDateTime now() const;
  // Stops the clock at the moment.
  void standAt(const QDateTime& moment);

  // The answer frames to a 0x60 or 0x65 command (none for the write). A
  // setting that is no valid moment or not later than the bound is ignored,
  // as the register does.
  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);
};

}  // namespace orvo
