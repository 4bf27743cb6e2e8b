#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

namespace orvo {

// A register moment: the register's clock, its lower bound, the moment of a
// tax-rate change and the commissioning. The register knows no time zone,
// so a moment is the date and time of day its clock shows, compared as
// such. It is held in a QDateTime in Qt::UTC, used only to carry that
// reading: UTC has no skipped or repeated hour, so every reading exists
// exactly once and two readings compare, subtract and add as the clock
// shows them. Never convert one to or from another zone; make one only
// with wallClock or thisComputersTime. (A profile's readAt is the one real
// instant, in UTC.)
QDateTime wallClock(QDate date, QTime time);
// The reading a QDateTime shows (its own date and time of day), whatever
// zone it was made in.
QDateTime wallClock(const QDateTime& shown);

// This computer's time: what its local wall clock shows now, as a register
// moment. In the hour that comes twice in autumn it shows that hour twice;
// the hour skipped in spring it never shows.
QDateTime thisComputersTime();

// For tests: thisComputersTime() shows `reading` (standing still) until
// called again; an invalid moment gives the real clock back.
void setThisComputersTime(const QDateTime& reading);

}  // namespace orvo
