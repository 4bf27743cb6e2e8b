/*
 * Joins two in-memory ports into one line, with the simulated register answering at the far end,
 * and passes the near end's signals on as its own.
 */
#include "sim/demoport.h"

namespace orvo {

DemoPort::DemoPort(QObject* parent) : SerialPort(parent), link_(reg_) {
  tool_.setPortName(QStringLiteral("DEMO"));
  MemoryPort::connectPair(tool_, far_);
  link_.attach(far_);
  connect(&tool_, &SerialPort::rxChar, this, &SerialPort::rxChar);
  connect(&tool_, &SerialPort::lost, this, &SerialPort::lost);
}

PortError DemoPort::open() {
  // The register keeps its state between sessions; the line starts afresh.
  if (!far_.isOpen()) far_.open();
  // A line closed in an earlier session would otherwise stay deaf.
  link_.resetCounters();
  return tool_.open();
}

void DemoPort::close() { tool_.close(); }

qint64 DemoPort::heldBytes() const {
  return tool_.bytesWaiting() + far_.bytesWaiting() + tool_.written().size() + far_.written().size();
}

}  // namespace orvo
