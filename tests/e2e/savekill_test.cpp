// A save of the article file killed with SIGKILL at random points: the file
// is then the old one or the complete new one, never a part of either, and
// after the next save nothing but the file is left in its folder. A child process (this test program,
// started again in child mode) saves two tables in turn until it is killed.

#include "catalogue/articlefile.h"
#include "catalogue/atomicfile.h"
#include "ui/articlepanel.h"
#include "link/registerstate.h"
#include "link/texttable.h"
#include "params/win1251.h"
#include "recording.h"
#include "scriptedfiles.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <random>

namespace orvo {
namespace {

const char* const kChildDir = "ORVO_SAVE_CHILD_DIR";
const QString kFileName = QStringLiteral("ART_X1.CSV");

// Two full tables that differ in every row, so that any mix of them, or a
// cut one, is neither.
QVector<ArticleCells> version(int v) {
  QVector<ArticleCells> rows;
  for (int n = 1; n <= kArticleCount; ++n)
    rows.append({QString::number(n), QStringLiteral("%1 артикал %2").arg(v ? "Б" : "А").arg(n),
                 QString::number(1000000 + n), QString::number(n % 10), v ? QStringLiteral("1.5") : QStringLiteral("0.00"),
                 QStringLiteral("А")});
  return rows;
}

// The file a save of that version writes, spelled out line by line (the
// cells hold no quotes or separators).
QByteArray fileBytes(int v) {
  QByteArray out;
  for (const ArticleCells& c : version(v))
    out += toWin1251(QStringLiteral("%1,\"%2\",\"%3\",%4,%5,\"%6\"").arg(c[0], c[1], c[2], c[3], c[4], c[5])).value() +
           "\r\n";
  return out;
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// One save of version 0 through the article group, as a technician's next save.
void saveOnce(const QString& path) {
  QGroupBox group;
  testing::RecordingMessenger messenger;
  testing::ScriptedFiles files;
  files.savePath = path;
  RegisterState reg;
  ArticlePanel panel(&group, messenger, files, reg, nullptr, nullptr, [] { return QStringLiteral("X1"); });
  panel.startup();
  panel.table().replaceRows(1, version(0));
  panel.btnAFSaveClick();
  ASSERT_EQ(messenger.messages.size(), 1);
  EXPECT_EQ(messenger.messages[0].text, text::WrittenOk);
}

// Child mode: saves version 0 once, says so, then saves 1, 0, 1, ... until
// it is killed (or half a minute has passed).
TEST(SaveChild, SavesUntilKilled) {
  const QString dir = qEnvironmentVariable(kChildDir);
  if (dir.isEmpty()) GTEST_SKIP() << "only run as the child of SaveKilled";
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  QGroupBox group;
  testing::RecordingMessenger messenger;
  testing::ScriptedFiles files;
  files.savePath = QDir(dir).filePath(kFileName);
  RegisterState reg;
  ArticlePanel panel(&group, messenger, files, reg, nullptr, nullptr, [] { return QStringLiteral("X1"); });
  panel.startup();
  const QVector<ArticleCells> versions[2] = {version(0), version(1)};
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; clock.elapsed() < 30000; ++i) {
    panel.table().replaceRows(1, versions[i % 2]);
    messenger.messages.clear();
    panel.btnAFSaveClick();
    ASSERT_EQ(messenger.messages.size(), 1);
    ASSERT_EQ(messenger.messages[0].title, text::TitleInformation);
    if (i == 0) {
      std::printf("saved\n");
      std::fflush(stdout);
    }
  }
}

TEST(SaveKilled, LeavesTheOldFileOrTheCompleteNewOne) {
  bool ok = false;
  std::uint64_t seed = qEnvironmentVariable("ORVO_FAULT_SEED").toULongLong(&ok);
  if (!ok) seed = std::uint64_t(QDateTime::currentMSecsSinceEpoch());
  const int kills = qEnvironmentVariableIsSet("ORVO_FAULT_KILLS") ? qEnvironmentVariableIntValue("ORVO_FAULT_KILLS") : 100;
  std::printf("fault-run seed %llu, %d kills (replay with ORVO_FAULT_SEED=%llu)\n",
              static_cast<unsigned long long>(seed), kills, static_cast<unsigned long long>(seed));
  std::mt19937_64 rng(seed);
  // The child's first save is done when it says so; a kill then lands
  // somewhere in one of the saves that follow, each a few milliseconds.
  std::uniform_int_distribution<int> delayUs(0, 40000);

  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  const QByteArray old = fileBytes(0), complete = fileBytes(1);
  ASSERT_NE(old, complete);
  int seenOld = 0, seenNew = 0, leftOvers = 0;
  for (int k = 0; k < kills; ++k) {
    const int delay = delayUs(rng);
    SCOPED_TRACE("kill " + std::to_string(k) + " after " + std::to_string(delay) + " us, seed " + std::to_string(seed));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kChildDir, dir.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=SaveChild.*"});
    ASSERT_TRUE(child.waitForStarted(10000));
    QByteArray said;
    while (!said.contains("saved\n") && child.waitForReadyRead(30000)) said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("saved\n")) << said.toStdString();
    QThread::usleep(static_cast<unsigned long>(delay));
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));
    ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "the child ended before it was killed";

    const QDir folder(dir.path());
    const QByteArray bytes = readFile(folder.filePath(kFileName));
    if (bytes == old)
      ++seenOld;
    else if (bytes == complete)
      ++seenNew;
    else
      ADD_FAILURE() << "a file of " << bytes.size() << " bytes that is neither save";
    // Nothing else, except in the moment between naming the finished copy
    // and moving it into place: that copy, complete, under its hidden name.
    QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    left.removeOne(kFileName);
    if (!left.isEmpty()) {
      ++leftOvers;
      ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
      EXPECT_TRUE(QDir::match(leftOverPattern(kFileName), left[0])) << left[0].toStdString();
      const QByteArray copy = readFile(folder.filePath(left[0]));
      EXPECT_TRUE(copy == old || copy == complete) << "a left-over of " << copy.size() << " bytes";
    }
    // The next save leaves the file alone in its folder.
    saveOnce(folder.filePath(kFileName));
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList{kFileName});
    EXPECT_EQ(readFile(folder.filePath(kFileName)), old);
    if (HasFailure()) return;
  }
  std::printf("after %d kills: old file %d times, new file %d times, a finished copy left %d times\n", kills,
              seenOld, seenNew, leftOvers);
}

}  // namespace
}  // namespace orvo
