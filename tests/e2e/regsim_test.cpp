/*
 * Talks to the simulator through a bare QSerialPort on its pseudo-terminal, with no window in
 * between. Each test starts its own process, opens the path it reports and compares the bytes that
 * come back with the frame sent. One checks that the line outlives a client and that terminate
 * ends the process normally, the other that a line closed by the simulator reaches the client as a
 * port error.
 */
#include "regsimprocess.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSerialPort>
#include <QTest>

namespace {

class Regsim : public orvo::testing::RegsimProcess {
 public:
  explicit Regsim(const QStringList& args) : RegsimProcess(qEnvironmentVariable("REGSIM"), args) {}
};

bool openPort(QSerialPort& port, const QString& path) {
  port.setPortName(path);
  port.setBaudRate(57600);
  port.setDataBits(QSerialPort::Data8);
  port.setParity(QSerialPort::NoParity);
  port.setStopBits(QSerialPort::OneStop);
  port.setFlowControl(QSerialPort::NoFlowControl);
  return port.open(QIODevice::ReadWrite);
}

// Stops at the expected size or after about 3 seconds, so a missing answer gives a short or empty
// result, not a hang.
QByteArray exchange(QSerialPort& port, const QByteArray& frame, qsizetype expected) {
  port.write(frame);
  port.waitForBytesWritten(1000);
  QByteArray got;
  QElapsedTimer t;
  t.start();
  while (got.size() < expected && t.elapsed() < 3000) {
    // Bytes buffered during the write are taken first, since waitForReadyRead waits for new ones.
    if (port.bytesAvailable() || port.waitForReadyRead(100)) got += port.readAll();
  }
  return got;
}

const QByteArray kEnter = QByteArray::fromHex("5f000202110d");

TEST(Regsim, EntersServiceModeOverARealSerialPort) {
  ASSERT_FALSE(qEnvironmentVariable("REGSIM").isEmpty());
  Regsim sim({});
  ASSERT_TRUE(sim.path().startsWith("/dev/")) << sim.path().toStdString();
  for (int session = 0; session < 2; ++session) {  // a second client finds the line alive
    QSerialPort port;
    ASSERT_TRUE(openPort(port, sim.path())) << port.errorString().toStdString();
    EXPECT_EQ(exchange(port, kEnter, 6).toHex(' '), kEnter.toHex(' '));
    port.close();
  }
  sim.process().terminate();
  ASSERT_TRUE(sim.process().waitForFinished(3000));
  EXPECT_EQ(sim.process().exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(sim.process().exitCode(), 0);
}

TEST(Regsim, CloseAfterIsSeenAsALostDevice) {
  Regsim sim({"--close-after", "2"});
  QSerialPort port;
  ASSERT_TRUE(openPort(port, sim.path())) << port.errorString().toStdString();
  EXPECT_EQ(exchange(port, kEnter, 6), kEnter);
  QSerialPort::SerialPortError error = QSerialPort::NoError;
  QObject::connect(&port, &QSerialPort::errorOccurred, [&](QSerialPort::SerialPortError e) {
    if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError) {
      error = e;
      port.close();  // Qt repeats the error while the port stays open
    }
  });
  // The second frame after the echoed kEnter; the handler is connected before it goes out, so the
  // loss cannot be missed.
  port.write(QByteArray::fromHex("5f10000d"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return error != QSerialPort::NoError; }, 3000));
  EXPECT_TRUE(sim.process().waitForFinished(3000));
}

}  // namespace
