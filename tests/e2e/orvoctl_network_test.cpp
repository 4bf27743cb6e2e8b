// A register on the network, as a till reaches it through a serial device
// server: regsim's line served on a TCP port of this machine by one socat
// (as ser2net would serve a real serial port), and a second socat that gives
// the client a pseudo-terminal bridged to that port, which orvoctl opens as
// its serial port.

#include "fileio.h"
#include "orvoctlrun.h"
#include "regsimprocess.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

using orvo::testing::articleFile;
using orvo::testing::readFile;
using orvo::testing::regsim;
using orvo::testing::RegsimProcess;
using orvo::testing::run;
using orvo::testing::shown;
using orvo::testing::writeFile;

// A socat process, stopped with the object.
class Socat {
 public:
  explicit Socat(const QStringList& args) {
    proc_.setProcessChannelMode(QProcess::SeparateChannels);
    proc_.start(QStandardPaths::findExecutable("socat"), QStringList{"-d", "-d"} + args);
    proc_.waitForStarted(5000);
  }
  ~Socat() {
    if (proc_.state() == QProcess::NotRunning) return;
    proc_.terminate();
    if (!proc_.waitForFinished(3000)) {
      proc_.kill();
      proc_.waitForFinished(3000);
    }
  }
  Socat(const Socat&) = delete;
  Socat& operator=(const Socat&) = delete;

  // Waits until socat's log (its standard error) matches; the first group.
  QString awaitLog(const QRegularExpression& re, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && proc_.state() == QProcess::Running) {
      log_ += QString::fromLocal8Bit(proc_.readAllStandardError());
      if (const auto m = re.match(log_); m.hasMatch()) return m.captured(1);
      proc_.waitForReadyRead(50);
    }
    return {};
  }
  QString log() { return log_ += QString::fromLocal8Bit(proc_.readAllStandardError()); }

 private:
  QProcess proc_;
  QString log_;
};

TEST(OrvoctlNetwork, ThroughASocatBridge) {
  ASSERT_FALSE(QStandardPaths::findExecutable("socat").isEmpty()) << "socat is missing: run bash tools/deps.sh";
  RegsimProcess sim(regsim(), {"--numbered-articles"});
  ASSERT_FALSE(sim.path().isEmpty());
  // The device server's side: the register's line on a TCP port of this
  // machine's loopback, chosen by the system.
  Socat server({"TCP-LISTEN:0,bind=127.0.0.1,reuseaddr", "FILE:" + sim.path() + ",raw,echo=0"});
  const QString tcpPort = server.awaitLog(QRegularExpression("listening on AF=2 127\\.0\\.0\\.1:(\\d+)"));
  ASSERT_FALSE(tcpPort.isEmpty()) << server.log().toStdString();
  // The till's side: a pseudo-terminal bridged to that port.
  QTemporaryDir dir;
  const QString tty = dir.filePath("ttyTill");
  Socat client({"PTY,link=" + tty + ",raw,echo=0", "TCP:127.0.0.1:" + tcpPort});
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(tty) && t.elapsed() < 5000) QThread::msleep(10);
  ASSERT_TRUE(QFileInfo::exists(tty)) << client.log().toStdString();

  orvo::testing::Ran r = run({"--port", tty, "identity"});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(r.out.contains("registerSerial")) << shown(r);

  // A short write, read back.
  const QString profile = dir.filePath("dep.json");
  r = run({"--port", tty, "--json", "read", "departments"});
  ASSERT_EQ(r.exit, 0) << shown(r);
  QByteArray changed = r.out.toUtf8();
  const int at = changed.indexOf("\"name\": \"");
  ASSERT_GT(at, 0) << shown(r);
  changed.insert(at + 9, "Mreza ");
  writeFile(profile, changed);
  r = run({"--port", tty, "--json", "write", "departments", profile});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_TRUE(r.out.contains("\"verified\"")) << shown(r);

  // The articles both ways: 3000 exchanges each, a second or so here.
  const QString in = dir.filePath("in.csv");
  const QString back = dir.filePath("back.csv");
  writeFile(in, articleFile(3000));
  r = run({"--port", tty, "articles", "write", in});
  ASSERT_EQ(r.exit, 0) << shown(r);
  r = run({"--port", tty, "articles", "read", back});
  ASSERT_EQ(r.exit, 0) << shown(r);
  EXPECT_EQ(readFile(back), readFile(in));
}

}  // namespace
