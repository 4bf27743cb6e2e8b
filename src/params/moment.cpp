#include "params/moment.h"

namespace orvo {

namespace {
QDateTime standingReading;  // set by tests only
}  // namespace

QDateTime wallClock(QDate date, QTime time) { return QDateTime(date, time, Qt::UTC); }

QDateTime wallClock(const QDateTime& shown) { return wallClock(shown.date(), shown.time()); }

QDateTime thisComputersTime() {
  if (standingReading.isValid()) return standingReading;
  return wallClock(QDateTime::currentDateTime());
}

void setThisComputersTime(const QDateTime& reading) { standingReading = reading.isValid() ? wallClock(reading) : QDateTime(); }

}  // namespace orvo
