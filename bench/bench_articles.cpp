// A full 3000-article write and read through the real window: on the
// in-memory line, and on regsim's pseudo-terminal, unpaced and paced at
// 57600 baud, each beside a bare QSerialPort loop and a plain C loop doing
// the same exchanges on the same line. Paced, regsim carries both
// directions at the line rate, so the line time of a whole exchange
// (request and answer, 62 bytes) is the floor. Beside the window, orvoctl
// does the same write and read from an article file, timed from its start
// to its end as a script sees it.

#include "benchsupport.h"
#include "ui/articlepanel.h"
#include "catalogue/articletable.h"
#include "catalogue/articlefile.h"
#include "params/taxletters.h"

#include <QApplication>
#include <QPushButton>

using namespace orvo;
using namespace orvo::bench;

namespace {

constexpr int kArticles = 3000;

// Row n of the prepared list: every column differs from the start-up
// defaults, and every value reads back exactly as written.
ArticleCells preparedRow(int n) {
  return {QString::number(n),
          QStringLiteral("Артикал број %1 за мерење").arg(n),
          QString::number(1000000000000LL + n),
          QString::number(n % 10),
          QStringLiteral("%1.25").arg(n),
          QString(QChar(TaxGroupLetters[n % 9]))};
}

void fillPrepared(ArticleTable& t) {
  QVector<ArticleCells> rows;
  for (int n = 1; n <= kArticles; ++n) rows.append(preparedRow(n));
  t.replaceRows(1, rows);
}

int mismatches(ArticleTable& t) {
  int bad = 0;
  for (int n = 1; n <= kArticles; ++n) {
    const ArticleCells want = preparedRow(n);
    for (int c = ColName; c <= ColTax; ++c)
      if (t.cell(c, n) != want[size_t(c)]) ++bad;
  }
  return bad;
}

struct Times {
  double write = -1, read = -1;
  bool ok() const { return write > 0 && read > 0; }
};

// Runs one chain from its button until the last answer has been handled.
double chain(Rig& rig, const char* button, int lastCounter, int limitMs) {
  rig.get<QLabel>("lblBrojac")->clear();
  auto* cancel = rig.get<QPushButton>("btnOtkaz");
  QElapsedTimer clock;
  clock.start();
  if (!rig.click(button)) {
    std::fprintf(stderr, "%s is disabled\n", button);
    return -1;
  }
  const bool done = runUntil(
      [&] { return rig.counter() == lastCounter && !cancel->isVisible() && !rig.form->engine().snapshot().RequestPending; },
      limitMs);
  const double s = clock.nsecsElapsed() / 1e9;
  if (!done) {
    std::fprintf(stderr, "%s chain stopped at counter %d\n", button, rig.counter());
    return -1;
  }
  return s;
}

// Writes the prepared list, empties the table, reads it back and checks it.
Times writeThenRead(Rig& rig, int limitMs) {
  Times t;
  if (!rig.openAndEnter()) return t;
  // The identity read enables both article buttons.
  rig.click("btnRead");
  if (!runUntil([&] { return rig.get<QPushButton>("btnAWrite")->isEnabled(); }, 5000)) {
    rig.fail("identity read did not enable the article write");
    return t;
  }
  ArticleTable& table = rig.form->articles().table();
  fillPrepared(table);
  t.write = chain(rig, "btnAWrite", kArticles + 2, limitMs);
  if (t.write < 0) return t;
  table.fillStartup(QLocale().decimalPoint().at(0));
  t.read = chain(rig, "btnARead", kArticles + 1, limitMs);
  if (t.read < 0) return t;
  if (const int bad = mismatches(table)) {
    std::fprintf(stderr, "read back %d cells different from those written\n", bad);
    t.read = -1;
  }
  return t;
}

QString orvoctlPath() {
  const QString fromEnv = qEnvironmentVariable("ORVOCTL");
  return fromEnv.isEmpty() ? QStringLiteral(ORVO_ORVOCTL_PATH) : fromEnv;
}

// Seconds from orvoctl's start to its end, or -1 when it did not end well.
double orvoctlRun(const QStringList& args, int limitMs) {
  QProcess p;
  QElapsedTimer clock;
  clock.start();
  p.start(orvoctlPath(), args);
  if (!p.waitForFinished(limitMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::fprintf(stderr, "orvoctl %s: %s\n", qPrintable(args.join(' ')), p.readAllStandardError().constData());
    p.kill();
    p.waitForFinished(3000);
    return -1;
  }
  return clock.nsecsElapsed() / 1e9;
}

// orvoctl writes the prepared list from an article file, reads it back into
// another, and the file read back is checked against the list.
Times orvoctlWriteThenRead(const QString& port, int limitMs) {
  Times t;
  ArticleTable table;
  table.fillStartup(QLocale().decimalPoint().at(0));
  fillPrepared(table);
  const QString out = QStringLiteral("/tmp/orvo-bench-%1-in.csv").arg(QCoreApplication::applicationPid());
  const QString back = QStringLiteral("/tmp/orvo-bench-%1-back.csv").arg(QCoreApplication::applicationPid());
  if (!writeArticleFile(out, serialiseArticles(table, listSeparator()).bytes).isEmpty()) return t;
  t.write = orvoctlRun({"--port", port, "articles", "write", out}, limitMs);
  if (t.write > 0) t.read = orvoctlRun({"--port", port, "articles", "read", back}, limitMs);
  if (t.read > 0) {
    table.fillStartup(QLocale().decimalPoint().at(0));
    table.replaceRows(1, parseArticles(readArticleFile(back).bytes, listSeparator()).rows);
    if (const int bad = mismatches(table)) {
      std::fprintf(stderr, "orvoctl read back %d cells different from those written\n", bad);
      t.read = -1;
    }
  }
  QFile::remove(out);
  QFile::remove(back);
  return t;
}

// The same bytes the tool sends for a row: number, name, department, price,
// tax index and packed bar code, laid out by hand.
QList<QByteArray> bareWriteFrames() {
  QList<QByteArray> frames;
  for (int n = 1; n <= kArticles; ++n) {
    QByteArray f(56, '\0');
    f[0] = '\x5f';
    f[1] = char(0x85);
    f[2] = 52;
    f[3] = char(n >> 8);
    f[4] = char(n & 0xFF);
    const QByteArray name = QByteArray("ARTIKAL ") + QByteArray::number(n);
    for (int i = 0; i < name.size(); ++i) f[5 + i] = name[i];
    f[3 + 39] = char(n % 10);
    const quint32 price = quint32(n) * 100 + 25;
    for (int i = 0; i < 4; ++i) f[3 + 40 + i] = char((price >> (8 * i)) & 0xFF);
    f[3 + 44] = char(n % 9);
    for (int i = 0; i < 7; ++i) f[3 + 45 + i] = char(0x12 + i);
    f[55] = '\x0d';
    frames.append(f);
  }
  return frames;
}

void report(const char* what, const Times& tool, const Times& ref, const char* refName, const char* target) {
  char line[96];
  std::snprintf(line, sizeof line, "write, %s", what);
  printRatio(line, tool.write, kArticles, refName, ref.write, target);
  std::snprintf(line, sizeof line, "read,  %s", what);
  printRatio(line, tool.read, kArticles, refName, ref.read, target);
}

}  // namespace

int main(int argc, char** argv) {
  useOffscreenPlatform();
  QApplication app(argc, argv);
  // Parts to run: memory, pty, baud; all when none is named.
  const QStringList args = app.arguments().mid(1);
  auto wanted = [&](const char* part) { return args.isEmpty() || args.contains(QLatin1String(part)); };
  int failures = 0;

  std::printf("Article transfer, %d exchanges each way (read: 6-byte request / 56-byte answer;"
              " write: 56-byte frame / 6-byte ack)\n\n", kArticles);

  // (a) In-memory line: the tool's own cost per exchange.
  if (wanted("memory")) {
    Rig rig;
    const Times t = writeThenRead(rig, 60000);
    if (t.ok()) {
      for (auto [name, s] : {std::pair{"write, window, in-memory line", t.write},
                             std::pair{"read,  window, in-memory line", t.read}})
        std::printf("%-44s %9.3f s %10.0f exch/s   target >= 20000 exch/s: %s\n", name, s, kArticles / s,
                    kArticles / s >= 20000 ? "met" : "MISSED");
    } else {
      ++failures;
    }
    std::printf("\n");
  }

  // (b) regsim on a pseudo-terminal, unpaced, and (c) paced at 57600 baud:
  // the tool, the bare QSerialPort loop and the C loop, each on a fresh
  // regsim with the same options.
  struct Line {
    const char* part;
    const char* name;
    QStringList options;
    int limitMs;
    int rounds;  // the medians of this many interleaved runs
  };
  const Line lines[] = {{"pty", "regsim pty", {}, 60000, 5},
                        {"baud", "regsim --baud 57600", {"--baud", "57600"}, 120000, 1}};
  for (const Line& l : lines) {
    if (!wanted(l.part)) continue;
    std::vector<Times> tools, bares, plains, ctls;
    bool failed = false;
    for (int r = 0; r < l.rounds && !failed; ++r) {
      {
        Regsim sim(l.options);
        Rig rig(sim.path());
        tools.push_back(writeThenRead(rig, l.limitMs));
      }
      {
        Regsim sim(l.options);
        bares.push_back({bareLoop(sim.path(), bareWriteFrames()), bareLoop(sim.path(), articleReadFrames(kArticles))});
      }
      {
        Regsim sim(l.options);
        plains.push_back({cLoop(sim.path(), bareWriteFrames()), cLoop(sim.path(), articleReadFrames(kArticles))});
      }
      {
        Regsim sim(l.options);
        ctls.push_back(orvoctlWriteThenRead(sim.path(), l.limitMs));
      }
      failed = !tools.back().ok() || !bares.back().ok() || !plains.back().ok() || !ctls.back().ok();
    }
    if (failed) {
      ++failures;
      continue;
    }
    auto medians = [](const std::vector<Times>& runs) {
      std::vector<double> w, r;
      for (const Times& t : runs) {
        w.push_back(t.write);
        r.push_back(t.read);
      }
      return Times{median(w), median(r)};
    };
    const Times tool = medians(tools), bare = medians(bares), plain = medians(plains), ctl = medians(ctls);
    if (l.rounds > 1) std::printf("median of %d interleaved runs\n", l.rounds);
    char what[64], bareWhat[64];
    std::snprintf(what, sizeof what, "window, %s", l.name);
    std::snprintf(bareWhat, sizeof bareWhat, "bare QSerialPort, %s", l.name);
    report(what, tool, bare, "bare QSerialPort loop", "same line");
    report(what, tool, plain, "plain C loop", "same line");
    report(bareWhat, bare, plain, "plain C loop", "same line");
    char ctlWhat[64];
    std::snprintf(ctlWhat, sizeof ctlWhat, "orvoctl process, %s", l.name);
    report(ctlWhat, ctl, plain, "plain C loop", l.options.isEmpty() ? "target ratio <= 1.10" : "target ratio <= 1.01");
    if (!l.options.isEmpty()) {
      // Every exchange crosses the paced line twice, one after the other.
      const double both = kArticles * 62 * 10 / 57600.0;
      const Times line{both, both};
      report(what, tool, line, "line time 3000x62 B", "target ratio <= 1.01");
      report(bareWhat, bare, line, "line time 3000x62 B", "floor");
      std::snprintf(what, sizeof what, "plain C loop, %s", l.name);
      report(what, plain, line, "line time 3000x62 B", "floor");
    }
    std::printf("\n");
  }
  return failures ? 1 : 0;
}
