#pragma once
#include "link/memoryport.h"
#include "link/serialport.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

namespace orvo {

// A port with the simulated register on its far end, offered as "DEMO".
class DemoPort : public SerialPort {
  Q_OBJECT
 public:
  explicit DemoPort(QObject* parent = nullptr);

  void setPortName(const QString&) override {}
  QString portName() const override { return QStringLiteral("DEMO"); }
  PortError open() override;
  void close() override;
  bool isOpen() const override { return tool_.isOpen(); }
  PortError write(const QByteArray& bytes) override { return tool_.write(bytes); }
  QByteArray read(qint64 max) override { return tool_.read(max); }
  qint64 bytesWaiting() const override { return tool_.bytesWaiting(); }

  // Bytes the line holds that one side has written and the other not yet
  // taken.
  qint64 heldBytes() const;

  SimRegister& reg() { return reg_; }
  SimLink& link() { return link_; }

 private:
  SimRegister reg_;
  MemoryPort tool_;
  MemoryPort far_;
  SimLink link_;
};

}  // namespace orvo
