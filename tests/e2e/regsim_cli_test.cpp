// regsim as a person or a script meets it: its help, its version, values it
// refuses, and what it prints to a pipe and to a terminal.

#include "link/texttable.h"
#include "heldterminal.h"
#include "regsimprocess.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

using orvo::testing::HeldTerminal;

QString regsim() { return qEnvironmentVariable("REGSIM"); }

struct Finished {
  int exitCode = -1;
  QString out;
  QString err;
};

// Runs regsim with arguments it is expected to end on by itself.
Finished run(const QStringList& args) {
  QProcess p;
  p.start(regsim(), args);
  Finished f;
  if (!p.waitForFinished(5000)) {
    p.kill();
    p.waitForFinished(3000);
    f.err = "did not end by itself";
    return f;
  }
  f.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  f.out = QString::fromLocal8Bit(p.readAllStandardOutput());
  f.err = QString::fromLocal8Bit(p.readAllStandardError());
  return f;
}

TEST(RegsimCommandLine, HelpShowsEachDefaultAndWhatItPrints) {
  ASSERT_FALSE(regsim().isEmpty());
  const Finished f = run({"--help"});
  ASSERT_EQ(f.exitCode, 0) << f.err.toStdString();
  EXPECT_TRUE(f.out.contains("prints the path of its pseudo-terminal", Qt::CaseInsensitive)) << f.out.toStdString();
  EXPECT_TRUE(f.out.contains(orvo::text::caption::ComPortLabel)) << f.out.toStdString();

  // Each option's entry, its wrapped lines joined, names its default;
  // Qt's own help and version entries aside.
  const QStringList entries = f.out.section("Options:", 1).split(QRegularExpression("\\n(?=  -)"), Qt::SkipEmptyParts);
  const QString all = entries.join('\n').simplified();
  int ours = 0;
  for (QString entry : entries) {
    entry = entry.simplified();
    if (entry.startsWith("-h,") || entry.startsWith("--help-all") || entry.startsWith("-v,")) continue;
    ++ours;
    EXPECT_TRUE(QRegularExpression("\\(default: [^)]+\\)$").match(entry).hasMatch()) << entry.toStdString();
  }
  EXPECT_GE(ours, 11);
  const struct {
    const char* option;
    const char* shown;
  } defaults[] = {
      {"--model <model>", "(default: ordin)"}, {"--fiscalized", "(default: off)"},
      {"--delay <ms>", "(default: 0)"},        {"--junk <hex>", "(default: none)"},
  };
  for (const auto& d : defaults) {
    const QRegularExpression entry(QRegularExpression::escape(d.option) + " [^-]*" + QRegularExpression::escape(d.shown));
    EXPECT_TRUE(entry.match(all).hasMatch()) << d.option << " " << d.shown;
  }
}

// The version is the project's, given to both regsim and this test by the build.
TEST(RegsimCommandLine, VersionIsTheProjects) {
  const Finished f = run({"--version"});
  EXPECT_EQ(f.exitCode, 0) << f.err.toStdString();
  EXPECT_EQ(f.out.toStdString(), std::string("regsim ") + ORVO_VERSION + "\n");
}

// A value that cannot be taken ends regsim before it serves anything: why,
// and the usage, on stderr; nothing on stdout, where scripts look for a path.
TEST(RegsimCommandLine, MalformedValuesAreRefusedWithTheUsage) {
  const QStringList cases[] = {
      {"--delay", "abc"},
      {"--delay", "-5"},
      {"--delay", "12ms"},
      {"--drop", "99999999999"},
      {"--refuse-first", "2147483648"},
      {"--close-after", "-1"},
      {"--baud", "1.5"},
      {"--baud", ""},
      {"--junk", "4g"},
      {"--junk", "414"},
      {"--model", "nokia"},
      {"--delay"},     // no value at all
      {"--no-such"},   // no such option
  };
  for (const QStringList& args : cases) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const Finished f = run(args);
    EXPECT_EQ(f.exitCode, 2) << f.out.toStdString();
    EXPECT_TRUE(f.out.isEmpty()) << f.out.toStdString();
    EXPECT_TRUE(f.err.startsWith("regsim: ")) << f.err.toStdString();
    EXPECT_TRUE(f.err.contains(args[0].mid(2))) << f.err.toStdString();
    EXPECT_TRUE(f.err.contains("Usage: ")) << f.err.toStdString();
  }
}

// Into a pipe only the path goes, whatever the options; values at the edge of
// what is taken are taken.
TEST(RegsimCommandLine, PipedOutputIsTheBarePath) {
  orvo::testing::RegsimProcess sim(regsim(), {"--model", "TARVEL", "--junk", "", "--delay", "2147483647", "--baud", "0"});
  ASSERT_TRUE(sim.path().startsWith("/dev/")) << sim.path().toStdString()
                                              << sim.process().readAllStandardError().toStdString();
  sim.process().terminate();
  ASSERT_TRUE(sim.process().waitForFinished(3000));
  EXPECT_EQ(sim.process().exitCode(), 0);
  EXPECT_EQ(sim.process().readAllStandardOutput().toStdString(), "");  // after the path's line, read by the start
}

// At a terminal a second line says where the path goes.
TEST(RegsimCommandLine, AtATerminalItSaysWhereThePathGoes) {
  HeldTerminal terminal;
  ASSERT_FALSE(terminal.path().isEmpty());
  QProcess p;
  p.setStandardOutputFile(terminal.path());
  p.start(regsim(), {});
  ASSERT_TRUE(p.waitForStarted(5000));

  QByteArray seen;
  QElapsedTimer t;
  t.start();
  while (seen.count('\n') < 2 && t.elapsed() < 5000) {
    QThread::msleep(10);
    seen += terminal.sent();
  }
  p.terminate();
  p.waitForFinished(3000);

  const QStringList lines = QString::fromLocal8Bit(seen).remove('\r').split('\n');
  ASSERT_GE(lines.size(), 2) << seen.toStdString();
  EXPECT_TRUE(lines[0].startsWith("/dev/")) << seen.toStdString();
  EXPECT_TRUE(lines[1].contains(orvo::text::caption::ComPortLabel)) << seen.toStdString();
  EXPECT_TRUE(lines[1].contains("Enter")) << seen.toStdString();
}

}  // namespace
