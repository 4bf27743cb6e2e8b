#pragma once
// Shared pieces of the benchmarks: the window on an in-memory line or on
// regsim's pseudo-terminal, regsim itself, and a bare QSerialPort loop that
// does the same exchanges without any of the tool's code.

#include "catalogue/filechooser.h"
#include "link/memoryport.h"
#include "link/qtserialport.h"
#include "recording.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "shell/mainform.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QSerialPort>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace orvo::bench {

// Widgets need a platform; the benchmarks run without a display.
inline void useOffscreenPlatform() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

inline QString regsimPath() {
  const QString fromEnv = qEnvironmentVariable("REGSIM");
  return fromEnv.isEmpty() ? QStringLiteral(ORVO_REGSIM_PATH) : fromEnv;
}

// regsim from the build tree (or $REGSIM), stopped with the object.
class Regsim : public orvo::testing::RegsimProcess {
 public:
  explicit Regsim(const QStringList& args) : RegsimProcess(regsimPath(), args) {}
};
using orvo::testing::ScriptedFiles;

// Runs the event loop until pred holds or ms have passed; true if it held.
inline bool runUntil(const std::function<bool()>& pred, int ms) {
  if (pred()) return true;
  QEventLoop loop;
  QTimer poll, limit;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (pred()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  poll.start(1);
  limit.setSingleShot(true);
  limit.start(ms);
  loop.exec();
  return pred();
}

// The real main window on one of two lines: the simulated register on an
// in-memory port pair, or the tool's QtSerialPort on a pseudo-terminal.
class Rig {
 public:
  // Empty ptyPath: in-memory line.
  explicit Rig(const QString& ptyPath = {}) : ptyPath_(ptyPath) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    MainFormSeams seams;
    seams.messenger = &messenger;
    seams.files = &files;
    if (ptyPath_.isEmpty()) {
      MemoryPort::connectPair(tool, regEnd);
      link.attach(regEnd);
      seams.registerPort = [this](const QString&) -> SerialPort* { return &tool; };
    } else {
      seams.registerPort = [this](const QString&) -> SerialPort* { return &serial; };
    }
    seams.barcodePort = [this](const QString&) -> SerialPort* { return &scanner; };
    form = std::make_unique<TMainForm>(seams);
    form->show();
  }
  ~Rig() {
    form.reset();
    serial.close();
  }

  template <class T = QWidget>
  T* get(const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  bool click(const char* name) {
    auto* b = get<QAbstractButton>(name);
    if (!b || !b->isEnabled()) return false;
    b->click();
    return true;
  }
  int counter() { return get<QLabel>("lblBrojac")->text().toInt(); }

  // Opens the port (typing the terminal path into the port box first) and
  // enters service mode. False with a line on stderr when that fails.
  bool openAndEnter() {
    if (!ptyPath_.isEmpty()) {
      auto* box = get<QComboBox>("CB_ComPort");
      box->lineEdit()->setText(ptyPath_);
      QMetaObject::invokeMethod(box->lineEdit(), "returnPressed");
    }
    click("btnCOM");
    if (!form->comPort() || !form->comPort()->isOpen()) return fail("port did not open");
    click("btnServiceMode");
    if (!runUntil([&] { return form->registerState().serviceModeActive; }, 5000))
      return fail("service mode not entered");
    return true;
  }
  bool fail(const char* what) {
    std::fprintf(stderr, "setup failed: %s%s%s\n", what, messenger.messages.isEmpty() ? "" : ": ",
                 messenger.messages.isEmpty() ? "" : qPrintable(messenger.messages.last().text));
    return false;
  }

  testing::RecordingMessenger messenger;
  ScriptedFiles files;
  SimRegister reg;
  SimLink link{reg};
  MemoryPort tool, regEnd, scanner;
  QtSerialPort serial{57600};
  std::unique_ptr<TMainForm> form;

 private:
  QString ptyPath_;
};

// A bare QSerialPort on the terminal: enters service mode, then sends each
// frame and waits for one whole answer frame before the next, driven by
// readyRead like the tool. Returns the seconds for the frames, or -1.
inline double bareLoop(const QString& path, const QList<QByteArray>& frames) {
  QSerialPort port;
  port.setPortName(path);
  if (!port.open(QIODevice::ReadWrite)) {
    std::fprintf(stderr, "bare loop: %s\n", qPrintable(port.errorString()));
    return -1;
  }
  port.setBaudRate(57600);
  port.setDataBits(QSerialPort::Data8);
  port.setParity(QSerialPort::NoParity);
  port.setStopBits(QSerialPort::OneStop);
  port.setFlowControl(QSerialPort::NoFlowControl);

  QByteArray in;
  qsizetype next = -1;  // -1: the service-mode entry is outstanding
  const QByteArray enter = QByteArray::fromHex("5f000202110d");
  QEventLoop loop;
  QElapsedTimer clock;
  double seconds = -1;
  QObject::connect(&port, &QSerialPort::readyRead, &loop, [&] {
    in += port.readAll();
    if (in.size() < 3 || in.size() < qsizetype(quint8(in[2])) + 4) return;
    in.clear();
    if (next < 0) clock.start();
    ++next;
    if (next == frames.size()) {
      seconds = clock.nsecsElapsed() / 1e9;
      loop.quit();
      return;
    }
    port.write(frames[next]);
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(120000);
  port.write(enter);
  loop.exec();
  port.close();
  if (seconds < 0) std::fprintf(stderr, "bare loop stopped after %lld of %lld frames\n",
                                static_cast<long long>(next), static_cast<long long>(frames.size()));
  return seconds;
}

inline void printRatio(const char* what, double seconds, int exchanges, const char* refName, double refSeconds,
                       const char* target) {
  std::printf("%-44s %9.3f s %10.0f exch/s   %-22s %9.3f s   ratio %6.3f   (%s)\n", what, seconds,
              exchanges / seconds, refName, refSeconds, seconds / refSeconds, target);
}

}  // namespace orvo::bench
