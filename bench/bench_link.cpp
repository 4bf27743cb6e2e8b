// The tax-rate read (4-byte request, one answer, dispatched and shown by the
// real window) repeated 3000 times on regsim's pseudo-terminal through the
// tool's QtSerialPort, with the window hidden, set beside a bare QSerialPort
// loop and a plain C loop doing the same exchanges on the same terminal.
// The same reads with the window shown give the painting cost on its own
// row; the in-memory line gives the tool's cost without any terminal.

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

// One tax-read run: a fresh regsim (or the in-memory line) and a fresh window.
double toolRun(bool onPty, Shown shown) {
  if (!onPty) {
    Rig rig({}, shown);
    return taxReads(rig);
  }
  Regsim sim({});
  if (sim.path().isEmpty()) return -1;
  Rig rig(sim.path(), shown);
  return taxReads(rig);
}

double loopRun(double (*loop)(const QString&, const QList<QByteArray>&)) {
  Regsim sim({});
  if (sim.path().isEmpty()) return -1;
  return loop(sim.path(), QList<QByteArray>(kExchanges, QByteArray::fromHex("5f70000d")));
}

}  // namespace

int main(int argc, char** argv) {
  useOffscreenPlatform();
  QApplication app(argc, argv);

  // Every kind of run interleaved and repeated, the shown ones too.
  constexpr int kRounds = 5;
  std::vector<double> hiddenRuns, bareRuns, plainRuns, memoryRuns, shownRuns, memoryShownRuns;
  for (int r = 0; r < kRounds; ++r) {
    hiddenRuns.push_back(toolRun(true, Shown::No));
    bareRuns.push_back(loopRun(&bareLoop));
    plainRuns.push_back(loopRun(&cLoop));
    memoryRuns.push_back(toolRun(false, Shown::No));
    shownRuns.push_back(toolRun(true, Shown::Yes));
    memoryShownRuns.push_back(toolRun(false, Shown::Yes));
  }
  for (const auto* runs : {&hiddenRuns, &bareRuns, &plainRuns, &memoryRuns, &shownRuns, &memoryShownRuns})
    if (*std::min_element(runs->begin(), runs->end()) < 0) {
      std::fprintf(stderr, "bench_link: a run failed\n");
      return 1;
    }
  const double hidden = median(hiddenRuns), bare = median(bareRuns), plain = median(plainRuns),
               memoryHidden = median(memoryRuns), shown = median(shownRuns),
               memoryShown = median(memoryShownRuns);
  std::printf("Tax-rate read, %d exchanges (4-byte request, the register's 0x70 answer)\n", kExchanges);
  std::printf("median of %d interleaved runs of each\n\n", kRounds);
  std::printf("Like for like: the window hidden, on regsim's terminal\n");
  printRatio("window hidden, regsim pty, QtSerialPort", hidden, kExchanges, "bare QSerialPort loop", bare,
             "same terminal");
  printRatio("window hidden, regsim pty, QtSerialPort", hidden, kExchanges, "plain C loop", plain,
             "same terminal, goal <= 1.2");
  printRatio("bare QSerialPort loop, regsim pty", bare, kExchanges, "plain C loop", plain, "same terminal");
  printRatio("window hidden, in-memory line", memoryHidden, kExchanges, "plain C loop", plain,
             "no terminal: tool alone");
  std::printf("\nThe window shown, as a technician has it\n");
  printRatio("window shown, regsim pty, QtSerialPort", shown, kExchanges, "plain C loop", plain,
             "same terminal");
  std::printf("\nPainting, on its own (window shown minus window hidden)\n");
  printRatio("window shown, regsim pty, QtSerialPort", shown, kExchanges, "window hidden", hidden,
             "same terminal");
  printRatio("window shown, in-memory line", memoryShown, kExchanges, "window hidden", memoryHidden,
             "same line, goal <= 4");
  const double paint = shown - hidden;
  std::printf("%-44s %9.3f s %10.1f us/exch   %5.1f %% of the shown run\n", "painting cost, regsim pty", paint,
              paint / kExchanges * 1e6, 100 * paint / shown);
  const double memoryPaint = memoryShown - memoryHidden;
  std::printf("%-44s %9.3f s %10.1f us/exch   %5.1f %% of the shown run\n", "painting cost, in-memory line",
              memoryPaint, memoryPaint / kExchanges * 1e6, 100 * memoryPaint / memoryShown);
  return 0;
}
