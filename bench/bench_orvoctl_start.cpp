// `orvoctl ports` from process start to its end, beside a bare
// QCoreApplication program started the same way: the medians of
// interleaved runs, and their ratio (target: under 2).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Runs the two programs alternately, so that a drift in machine load touches both, and compares
// their median times in milliseconds. A run that does not finish within ten seconds or exits with
// a nonzero code yields -1, which makes main stop with status 1 before any median is taken. A
// missed target only changes the printed word.
double once(const QString& program, const QStringList& args) {
  QProcess p;
  p.setStandardOutputFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  p.start(program, args);
  if (!p.waitForFinished(10000) || p.exitCode() != 0) return -1;
  return clock.nsecsElapsed() / 1e6;
}

// Sorts its own copy and needs at least one value; an even count gives the upper of the two middle
// values.
double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Text that is not a number converts to 0 and is raised to one run.
  const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
  const QString ctl = QStringLiteral(ORVO_ORVOCTL_PATH), bare = QStringLiteral(ORVO_STARTUP_CORE);
  std::vector<double> ctlMs, bareMs;
  for (int i = 0; i < runs; ++i) {
    ctlMs.push_back(once(ctl, {QStringLiteral("ports")}));
    bareMs.push_back(once(bare, {}));
    if (ctlMs.back() < 0 || bareMs.back() < 0) {
      std::fprintf(stderr, "a run failed\n");
      return 1;
    }
  }
  const double c = median(ctlMs), b = median(bareMs);
  std::printf("Start to end, median of %d interleaved runs\n", runs);
  std::printf("%-36s %8.1f ms\n", "orvoctl ports", c);
  std::printf("%-36s %8.1f ms\n", "bare QCoreApplication program", b);
  std::printf("%-36s %8.2f      (target < 2: %s)\n", "ratio", c / b, c / b < 2 ? "met" : "MISSED");
  return 0;
}
