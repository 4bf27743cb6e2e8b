// The tax-rate read (4-byte request, one answer, dispatched and shown by the
// real window) repeated 3000 times: on the in-memory line, on regsim's
// pseudo-terminal through the tool's QtSerialPort, and as a bare QSerialPort
// loop on regsim without any of the tool's code.

#include "benchsupport.h"
#include "link/texttable.h"

#include <QApplication>

using namespace orvo;
using namespace orvo::bench;

namespace {

constexpr int kExchanges = 3000;

// Clicks btnTGRead again each time the answer's message has been shown.
// Returns the seconds for kExchanges reads, or -1.
double taxReads(Rig& rig) {
  if (!rig.openAndEnter()) return -1;
  rig.messenger.messages.clear();
  int shown = 0;
  bool stuck = false;
  QEventLoop loop;
  rig.messenger.onShow = [&] {
    if (rig.messenger.messages.last().title != text::TitleAttention) {
      stuck = true;
      loop.quit();
      return;
    }
    if (++shown == kExchanges) {
      loop.quit();
      return;
    }
    // After the handler has returned, as a user's next click would come.
    QMetaObject::invokeMethod(&loop, [&] {
      if (!rig.click("btnTGRead")) {
        stuck = true;
        loop.quit();
      }
    }, Qt::QueuedConnection);
  };
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  limit.start(60000);
  QElapsedTimer clock;
  clock.start();
  if (!rig.click("btnTGRead")) return -1;
  loop.exec();
  const double s = clock.nsecsElapsed() / 1e9;
  rig.messenger.onShow = nullptr;
  if (stuck || shown != kExchanges) {
    std::fprintf(stderr, "tax reads stopped after %d (%s)\n", shown,
                 rig.messenger.messages.isEmpty() ? "" : qPrintable(rig.messenger.messages.last().text));
    return -1;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  useOffscreenPlatform();
  QApplication app(argc, argv);

  double memory = -1, pty = -1, bare = -1;
  {
    Rig rig;
    memory = taxReads(rig);
  }
  {
    Regsim sim({});
    if (!sim.path().isEmpty()) {
      Rig rig(sim.path());
      pty = taxReads(rig);
    }
  }
  {
    Regsim sim({});
    if (!sim.path().isEmpty())
      bare = bareLoop(sim.path(), QList<QByteArray>(kExchanges, QByteArray::fromHex("5f70000d")));
  }
  if (memory < 0 || pty < 0 || bare < 0) {
    std::fprintf(stderr, "bench_link: a run failed (memory %.3f, pty %.3f, bare %.3f)\n", memory, pty, bare);
    return 1;
  }
  std::printf("Tax-rate read, %d exchanges (4-byte request, the register's 0x70 answer)\n", kExchanges);
  printRatio("window, in-memory line", memory, kExchanges, "bare QSerialPort loop", bare, "reference");
  printRatio("window, regsim pty, QtSerialPort", pty, kExchanges, "bare QSerialPort loop", bare, "reference");
  printRatio("bare QSerialPort loop, regsim pty", bare, kExchanges, "bare QSerialPort loop", bare, "reference");
  return 0;
}
