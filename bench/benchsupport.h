#pragma once
// Shared pieces of the benchmarks: the window on an in-memory line or on
// regsim's pseudo-terminal, regsim itself, and two loops that do the same
// exchanges without any of the tool's code: a bare QSerialPort loop and a
// plain C poll/read/write loop, the floor of what the line allows.

#include "ui/filechooser.h"
#include "link/memoryport.h"
#include "serial/qtserialport.h"
#include "recording.h"
#include "tappedserialport.h"
#include "regsimprocess.h"
#include "scriptedfiles.h"
#include "ui/mainform.h"
#include "sim/simlink.h"
#include "sim/simregister.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QSerialPort>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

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

// Whether the window is on screen while it works. Hidden, it runs its
// start-up on the first show as always and is hidden at once, so widgets
// still change but nothing is painted.
enum class Shown { Yes, No };

// The real main window on one of two lines: the simulated register on an
// in-memory port pair, or the tool's QtSerialPort on a pseudo-terminal.
class Rig {
 public:
  // Empty ptyPath: in-memory line.
  explicit Rig(const QString& ptyPath = {}, Shown shown = Shown::Yes) : ptyPath_(ptyPath) {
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
    QCoreApplication::processEvents();
    if (shown == Shown::No) form->hide();
  }
  ~Rig() {
    form.reset();
    serial.close();
  }

  template <class T = QWidget>
  T* get(const char* name) {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
  // The button is looked up once: a search through the window's 800 objects
  // on every click would be counted as the tool's time.
  bool click(const char* name) {
    QPointer<QAbstractButton>& b = buttons_[QByteArray(name)];
    if (!b) b = get<QAbstractButton>(name);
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
  testing::TappedSerialPort serial{57600};
  std::unique_ptr<TMainForm> form;

 private:
  QString ptyPath_;
  QHash<QByteArray, QPointer<QAbstractButton>> buttons_;
};

// The service-mode entry both loops send first; their clocks start at its answer.
inline QByteArray enterServiceModeFrame() { return QByteArray::fromHex("5f000202110d"); }

// The article read's requests, one per article from 1 to count.
inline QList<QByteArray> articleReadFrames(int count) {
  QList<QByteArray> frames;
  for (int n = 1; n <= count; ++n) {
    QByteArray f = QByteArray::fromHex("5f8002");
    f += char(n >> 8);
    f += char(n & 0xFF);
    f += '\x0d';
    frames.append(f);
  }
  return frames;
}

// True once in holds one whole frame (start, code, length L, L bytes, end).
inline bool wholeFrame(const QByteArray& in) {
  return in.size() >= 3 && in.size() >= qsizetype(quint8(in[2])) + 4;
}

// A bare QSerialPort on the terminal: enters service mode, then sends each
// frame and waits for one whole answer frame before the next, driven by
// readyRead like the tool. Each write is flushed to the device at once and
// waited for when the device does not take it all, as the tool's port does.
// Returns the seconds for the frames, or -1.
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

  auto send = [&](const QByteArray& bytes) {
    port.write(bytes);
    port.flush();
    if (port.bytesToWrite() > 0) port.waitForBytesWritten(1000 + 100 * int(bytes.size()));
  };
  QByteArray in;
  qsizetype next = -1;  // -1: the service-mode entry is outstanding
  QEventLoop loop;
  QElapsedTimer clock;
  double seconds = -1;
  QObject::connect(&port, &QSerialPort::readyRead, &loop, [&] {
    in += port.readAll();
    if (!wholeFrame(in)) return;
    in.clear();
    if (next < 0) clock.start();
    ++next;
    if (next == frames.size()) {
      seconds = clock.nsecsElapsed() / 1e9;
      loop.quit();
      return;
    }
    send(frames[next]);
  });
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(120000);
  send(enterServiceModeFrame());
  loop.exec();
  port.close();
  if (seconds < 0) std::fprintf(stderr, "bare loop stopped after %lld of %lld frames\n",
                                static_cast<long long>(next), static_cast<long long>(frames.size()));
  return seconds;
}

// The same exchanges with nothing but the system calls: the terminal in raw
// mode at 57600 baud, each frame written whole, poll() until one whole
// answer frame has been read. Returns the seconds for the frames, or -1.
inline double cLoop(const QString& path, const QList<QByteArray>& frames) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    std::perror("C loop: open");
    return -1;
  }
  termios t{};
  if (::tcgetattr(fd, &t) == 0) {
    ::cfmakeraw(&t);
    ::cfsetspeed(&t, B57600);
    t.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(fd, TCSANOW, &t);
  }
  QElapsedTimer limit;
  limit.start();
  constexpr qint64 kLimitMs = 120000;
  auto waitFor = [&](short events) {
    for (;;) {
      const qint64 left = kLimitMs - limit.elapsed();
      if (left <= 0) return false;
      pollfd p{fd, events, 0};
      const int r = ::poll(&p, 1, int(left));
      if (r > 0) return (p.revents & events) != 0;
      if (r < 0 && errno != EINTR) return false;
    }
  };
  auto writeAll = [&](const QByteArray& bytes) {
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
      if (n > 0) {
        done += n;
      } else if (n < 0 && errno == EAGAIN) {
        if (!waitFor(POLLOUT)) return false;
      } else if (!(n < 0 && errno == EINTR)) {
        return false;
      }
    }
    return true;
  };
  QByteArray in;
  char buf[512];
  auto readAnswer = [&] {
    in.clear();
    while (!wholeFrame(in)) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n > 0) {
        in.append(buf, n);
      } else if (n < 0 && errno == EAGAIN) {
        if (!waitFor(POLLIN)) return false;
      } else if (!(n < 0 && errno == EINTR)) {
        return false;
      }
    }
    return true;
  };

  double seconds = -1;
  qsizetype done = 0;
  QElapsedTimer clock;
  if (writeAll(enterServiceModeFrame()) && readAnswer()) {
    clock.start();
    while (done < frames.size() && writeAll(frames[done]) && readAnswer()) ++done;
    if (done == frames.size()) seconds = clock.nsecsElapsed() / 1e9;
  }
  ::close(fd);
  if (seconds < 0) std::fprintf(stderr, "C loop stopped after %lld of %lld frames\n",
                                static_cast<long long>(done), static_cast<long long>(frames.size()));
  return seconds;
}

// The middle value; runs on a busy machine scatter, so short runs are
// repeated, interleaved, and their medians compared.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

inline void printRatio(const char* what, double seconds, int exchanges, const char* refName, double refSeconds,
                       const char* target) {
  std::printf("%-44s %9.3f s %10.0f exch/s   %-22s %9.3f s   ratio %6.3f   (%s)\n", what, seconds,
              exchanges / seconds, refName, refSeconds, seconds / refSeconds, target);
}

}  // namespace orvo::bench
