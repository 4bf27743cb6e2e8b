#pragma once
#include "exchange/exchange.h"
#include "params/clock.h"

#include <QDateTime>

namespace orvo {

// The register's clock: read with 0x60, whose answer also brings the moment
// the clock may not be set back to (kept as the register state's
// clockLowerBound), and set with 0x65.
//
// read ends Done when the answer has been taken. write ends Refused with
// field "clock" when the moment is not strictly later than the bound, or
// its year lies outside 2000-2099 (the data-error dialog is shown and
// nothing is sent), and Done once the frame has gone out: the register
// answers nothing.
class ClockExchange : public Exchange {
  Q_OBJECT
 public:
  explicit ClockExchange(LinkEngine& engine, QObject* parent = nullptr);

  void read();
  // The moment to set, a register moment (params/moment.h); the seconds
  // take part in the check but are not sent.
  void write(const QDateTime& moment);

  // The last clock answer; empty before any.
  const ClockInfo& lastRead() const { return last_; }

 signals:
  // A clock answer, to be shown, before its bound is taken: the window
  // enables the write and sets its pickers where the clock is a valid date.
  void clockRead(const orvo::ClockInfo& info);

 private:
  void onClock(const QByteArray& payload);

  ClockInfo last_;
};

}  // namespace orvo
